/*
 * Checks small interface components one by one: the frame rate switch, the aids for development
 * builds, the coloured background and the vertical stack. Several of them do their work on
 * activation, so the tests build the object inactive, add the parts and then switch it on.
 * Settings, background colour and target frame rate are global; the tests put the first two back
 * when they finish.
 */
#include "engine/Core/TargetFrameRate.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/AppData/AppData.h"
#include "framework/UI/ColorizedBackground.h"
#include "framework/UI/DevBanner.h"
#include "framework/UI/DevObject.h"
#include "framework/UI/FPSTool.h"
#include "framework/UI/VerticalStack.h"
#include "tests/framework/ui/UiTestScene.h"

#include <vector>

using namespace VxCore::UI;

namespace {

using SimpleComponentsTest = UiTestScene;

TEST_F(SimpleComponentsTest, FpsToolCyclesThroughItsRatesOnEachPress) {
    auto& object = Object("FPSTool");
    object.SetActive(false);
    auto& label = object.AddChild("Label").AddComponent<Engine::Text>();
    // A leftover text, so that the check after activation proves the tool clears the label.
    label.SetText("stale");
    auto& button = object.AddChild("Button").AddComponent<Engine::Button>();
    object.AddComponent<Tools::FPSTool>().SetParts(label, button);
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "");
    Frames(1);
    EXPECT_EQ(Engine::TargetFrameRate(), 60);

    std::vector<int> rates;
    for (int i = 0; i < 6; ++i) {
        button.OnClick.Raise();
        rates.push_back(Engine::TargetFrameRate());
    }
    // The presses start from 60, go up through 120 to -1 and wrap round to 10.
    EXPECT_EQ(rates, (std::vector<int>{90, 120, -1, 10, 20, 30}));
    Engine::SetTargetFrameRate(75); // not one of the rates: the first one follows
    button.OnClick.Raise();
    EXPECT_EQ(Engine::TargetFrameRate(), 10);
}

TEST_F(SimpleComponentsTest, DevObjectsShowOnlyInDevelopmentBuilds) {
    Engine::Settings::SetCurrent(Engine::Settings::FromText(R"({"development": false})", "test"));
    auto& tools = Object("DevTools");
    tools.SetActive(false);
    tools.AddComponent<DevObject>();
    tools.SetActive(true);
#ifdef RT_DEV
    EXPECT_TRUE(tools.ActiveSelf());
#else
    EXPECT_FALSE(tools.ActiveSelf());
    // The first object was judged under the old setting, so a second one is created after the
    // change.
    Engine::Settings::SetCurrent(Engine::Settings::FromText(R"({"development": true})", "test"));
    auto& shown = Object("DevTools");
    shown.AddComponent<DevObject>();
    EXPECT_TRUE(shown.ActiveSelf());
#endif
    Engine::Settings::SetCurrent(Engine::Settings());
}

TEST_F(SimpleComponentsTest, ColorizedBackgroundPaintsTheDeveloperColourAndRemovesItself) {
    VxCore::AppData::DevBackgroundColor = {1, 0, 0, 1};
    auto& object = Object("Colorized");
    object.SetActive(false);
    auto& image = object.AddComponent<Engine::Image>();
    object.AddComponent<ColorizedBackground>();
    // Turns false once the object is destroyed. A plain C++ reference could not be tested for
    // that.
    Engine::Ref<Engine::GameObject> ref(object);
    object.SetActive(true);
    // Read before the next frame, because outside a development build the object and its image are
    // gone after it.
    EXPECT_EQ(image.Color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(image.Enabled());
    Frames(1);
#ifdef RT_DEV
    EXPECT_TRUE(ref); // a development build keeps the colour on screen
#else
    EXPECT_FALSE(ref);
#endif
    VxCore::AppData::DevBackgroundColor = Engine::Color::Clear();
}

// The "development" setting stands for a development build, as for the developer tools.
TEST_F(SimpleComponentsTest, DevelopmentAidsStayOnScreenInDevelopmentBuildsOnly) {
    VxCore::AppData::DevBackgroundColor = {0, 0, 1, 1};
    for (const bool development : {false, true}) {
        Engine::Settings::SetCurrent(Engine::Settings::FromText(
            development ? R"({"development": true})" : R"({"development": false})", "test"));
        // A development build counts as one even with the setting off, so the expectation asks the
        // build too and the test holds in either kind.
        const bool shown = development || VxCore::UI::DevObject::DevelopmentBuild();
        auto& background = Object("Colorized");
        background.SetActive(false);
        auto& image = background.AddComponent<Engine::Image>();
        background.AddComponent<ColorizedBackground>();
        background.SetActive(true);
        Engine::Ref<Engine::GameObject> backgroundRef(background);
        auto& holder = Object("DevBanner");
        holder.SetActive(false);
        auto& ribbon = holder.AddChild("Ribbon");
        holder.AddComponent<DevBanner>().SetBanner(ribbon);
        holder.SetActive(true);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(backgroundRef), shown) << development;
        // The image was destroyed with its object when the background is not shown, so it may be
        // read only in the other case.
        if (shown) EXPECT_EQ(image.Color(), (Engine::Color{0, 0, 1, 1}));
        EXPECT_EQ(ribbon.ActiveSelf(), shown) << development;
    }
    Engine::Settings::SetCurrent(Engine::Settings());
    VxCore::AppData::DevBackgroundColor = Engine::Color::Clear();
}

// A clear colour means that none was chosen. The image is switched off already on activation, with
// no frame in between.
TEST_F(SimpleComponentsTest, ColorizedBackgroundWithoutAColourHidesItsImage) {
    VxCore::AppData::DevBackgroundColor = Engine::Color::Clear();
    auto& object = Object("Colorized");
    object.SetActive(false);
    auto& image = object.AddComponent<Engine::Image>();
    object.AddComponent<ColorizedBackground>();
    object.SetActive(true);
    EXPECT_FALSE(image.Enabled());
}

TEST_F(SimpleComponentsTest, VerticalStackPlacesVisibleRowsTopDownAndSkipsIgnoredOnes) {
    auto& list = Object("List");
    auto& stack = list.AddComponent<VerticalStack>();
    stack.SetSpacing(10);
    stack.SetTopPadding(5);
    std::vector<Engine::RectTransform*> rows;
    for (float height : {40.f, 60.f, 30.f}) {
        auto& row = list.AddChild("Row");
        row.transform().SetSizeDelta({100, height});
        rows.push_back(&row.transform());
    }
    // A hidden row takes up neither its height nor a gap.
    rows[1]->gameObject().SetActive(false);
    auto& marker = list.AddChild("Marker");
    marker.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    marker.transform().SetAnchoredPosition({7, 7});
    stack.Layout();
    EXPECT_EQ(rows[0]->AnchoredPosition().y, -5);
    // The third row starts below the top padding, the first row and one gap: 5 + 40 + 10 = 55.
    // Positions are negative because y points up.
    EXPECT_EQ(rows[2]->AnchoredPosition().y, -55);
    // The marker is visible but opted out of the layout, so it keeps the position it was given.
    EXPECT_EQ(marker.transform().AnchoredPosition(), (Engine::Vector2{7, 7}));
}

} // namespace
