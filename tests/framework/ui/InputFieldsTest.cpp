/*
 * Checks input fields that turn typed text into a whole number or a colour. A test gives the field
 * a starting text and a callback, submits text through the engine's input and then compares three
 * things: what the callback received, the field's current value and the text on screen. An
 * accepted text updates all three; a rejected one leaves the callback uncalled and brings back the
 * last accepted text.
 */
#include "engine/Scene/InputField.h"
#include "framework/UI/ColorInputField.h"
#include "framework/UI/IntInputField.h"
#include "tests/framework/ui/UiTestScene.h"

#include <optional>
#include <string>
#include <vector>

using namespace VxCore::UI;

namespace {

template <typename Field> Field& MakeField(Engine::GameObject& object) {
    auto& input = object.AddComponent<Engine::InputField>();
    // The field is added while its object is inactive, so its start-up code does not run before
    // the input has been set.
    object.SetActive(false);
    auto& field = object.AddComponent<Field>();
    field.SetInputField(input);
    object.SetActive(true); // created with its input set, as from a template
    return field;
}

struct IntCase {
    std::string typed;
    // Empty when the text must be rejected.
    std::optional<int> accepted;
};

class IntInputFieldTest : public UiTestScene, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntInputFieldTest, AcceptsWholeNumbersOfZeroOrMore) {
    auto& object = Object("Level");
    auto& field = MakeField<IntInputField>(object);
    std::vector<int> received;
    field.Init(12, [&](int n) { received.push_back(n); });
    auto& input = *object.GetComponent<Engine::InputField>();
    EXPECT_EQ(input.GetText(), "12");

    input.Submit(GetParam().typed);
    if (GetParam().accepted) {
        EXPECT_EQ(received, std::vector<int>{*GetParam().accepted});
        // The text is kept as it was typed, not rewritten from the number: " 42 " keeps its spaces
        // and "+7" its sign.
        EXPECT_EQ(field.CurrentValue(), GetParam().typed);
        EXPECT_EQ(input.GetText(), GetParam().typed);
    } else {
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(input.GetText(), "12");
        EXPECT_EQ(field.CurrentValue(), "12");
    }
}

// Spaces around the number and a plus sign are allowed, but anything left over after the digits
// rejects the whole text. The eleven nines are digits only and fail because they do not fit an
// int.
INSTANTIATE_TEST_SUITE_P(Texts, IntInputFieldTest,
                         ::testing::Values(IntCase{"5", 5}, IntCase{"0", 0}, IntCase{" 42 ", 42},
                                           IntCase{"+7", 7}, IntCase{"-1", std::nullopt},
                                           IntCase{"abc", std::nullopt}, IntCase{"", std::nullopt},
                                           IntCase{"3.5", std::nullopt}, IntCase{"12x", std::nullopt},
                                           IntCase{"99999999999", std::nullopt}));

struct ColorCase {
    std::string typed;
    std::string shown; // the text kept when accepted
    std::optional<Engine::Color> accepted;
};

class ColorInputFieldTest : public UiTestScene, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorInputFieldTest, AcceptsHexadecimalColours) {
    auto& object = Object("Color");
    auto& field = MakeField<ColorInputField>(object);
    std::vector<Engine::Color> received;
    // The starting text is not a valid colour itself; it is shown as it is and is what a rejection
    // goes back to.
    field.Init("#", [&](Engine::Color c) { received.push_back(c); });
    auto& input = *object.GetComponent<Engine::InputField>();

    input.Submit(GetParam().typed);
    if (GetParam().accepted) {
        // Stops the test here if the callback did not run, since the lines below read the first
        // entry.
        ASSERT_EQ(received.size(), 1u);
        const Engine::Color want = *GetParam().accepted;
        EXPECT_NEAR(received[0].r, want.r, 1e-6);
        EXPECT_NEAR(received[0].g, want.g, 1e-6);
        EXPECT_NEAR(received[0].b, want.b, 1e-6);
        EXPECT_NEAR(received[0].a, want.a, 1e-6);
        EXPECT_EQ(field.CurrentValue(), GetParam().shown);
        EXPECT_EQ(input.GetText(), GetParam().shown);
    } else {
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(input.GetText(), "#");
        EXPECT_EQ(field.CurrentValue(), "#");
    }
}

// Three, four, six or eight digits are accepted. In the short forms each digit is doubled, so the
// 8 in "f80" becomes 0x88 = 136, while "ff8000" has 0x80 = 128. Without alpha digits the colour is
// opaque. A missing # is added to the kept text and the case of the letters stays; two of them are
// rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorInputFieldTest,
    ::testing::Values(ColorCase{"ff8000", "#ff8000", Engine::Color{1, 128 / 255.f, 0, 1}},
                      ColorCase{"#FF800080", "#FF800080", Engine::Color{1, 128 / 255.f, 0, 128 / 255.f}},
                      ColorCase{"#f80", "#f80", Engine::Color{1, 136 / 255.f, 0, 1}},
                      ColorCase{"f808", "#f808", Engine::Color{1, 136 / 255.f, 0, 136 / 255.f}},
                      ColorCase{"#00000000", "#00000000", Engine::Color{0, 0, 0, 0}},
                      ColorCase{"ff80g0", "", std::nullopt}, ColorCase{"#ff8000f", "", std::nullopt},
                      ColorCase{"#12345", "", std::nullopt}, ColorCase{"red", "", std::nullopt},
                      ColorCase{"", "", std::nullopt}, ColorCase{"##fff", "", std::nullopt}));

TEST_F(IntInputFieldTest, AfterARejectionThePreviousAcceptedTextComesBack) {
    auto& object = Object("Level");
    auto& field = MakeField<IntInputField>(object);
    // The callback is empty, so accepting the 8 below also shows that a field works without a
    // listener.
    field.Init(1, {});
    auto& input = *object.GetComponent<Engine::InputField>();
    input.Submit("8");
    input.Submit("-3");
    EXPECT_EQ(input.GetText(), "8");
}

} // namespace
