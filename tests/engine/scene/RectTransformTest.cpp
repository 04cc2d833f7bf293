/*
 * Tests rectangle layout on a 375 x 812 screen: anchors, pivots, scale, rotation, horizontal
 * layout, the scene's change counter and the particle effect. Positions are set in canvas space,
 * where y grows upward, and checked as screen rectangles, where y grows downward from the top.
 * Transform results can be read at once, whereas the layout group and particles need Frames to run
 * first.
 */
#include "tests/support/SceneFixture.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"

using namespace Engine;

namespace {
using RectTransformTest = SceneFixture;

// Compares with a tolerance because the values come out of float arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(RectTransformTest, CellsPlacedAtXMinusYFromATopLeftAnchorGoRightAndDown) {
    GameObject& content = GameObject::Create("Content");
    content.transform().SetSizeDelta({200, 200}); // centred on the 375 x 812 screen
    GameObject& cell = content.AddChild("Cell");
    cell.transform().SetAnchors({0, 1}, {0, 1});
    cell.transform().SetPivot({0, 1});
    cell.transform().SetSizeDelta({50, 50});
    cell.transform().SetAnchoredPosition({60, -120});
    // The centred content starts at (375 - 200) / 2 = 87.5 and (812 - 200) / 2 = 306. The cell
    // adds 60 to the right and, since y is negated, 120 down, giving 147.5 and 426.
    ExpectRect(content.transform().ScreenRect(), {87.5f, 306, 200, 200});
    ExpectRect(cell.transform().ScreenRect(), {147.5f, 426, 50, 50});
}

TEST_F(RectTransformTest, StretchFollowsTheParentAndScaleGrowsAroundThePivot) {
    GameObject& panel = GameObject::Create("Panel");
    panel.transform().Stretch();
    EXPECT_EQ(panel.transform().Size(), (Vector2{375, 812}));
    // The stretched panel follows the new size without a frame. The box below is therefore centred
    // at (200, 400).
    scene.SetScreenSize({400, 800});
    EXPECT_EQ(panel.transform().Size(), (Vector2{400, 800}));

    GameObject& box = GameObject::Create("Box");
    box.transform().SetSizeDelta({100, 50});
    box.transform().SetLocalScale(2);
    // Scale 2 makes 100 x 50 into 200 x 100 around the centre, so the corner is at 200 - 100 = 100
    // and 400 - 50 = 350.
    ExpectRect(box.transform().ScreenRect(), {100, 350, 200, 100});
    box.transform().SetRotation(90);
    // A quarter turn swaps width and height about the same centre.
    ExpectRect(box.transform().ScreenRect(), {150, 300, 100, 200});
    EXPECT_TRUE(box.transform().ContainsScreenPoint({200, 490}));
    // x = 260 lay inside before the turn, when the box spanned 100 to 300; now it spans 150 to
    // 250.
    EXPECT_FALSE(box.transform().ContainsScreenPoint({260, 400}));
}

TEST_F(RectTransformTest, SetPositionPlacesThePivotInCanvasSpace) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetAnchoredPosition({30, -40});
    parent.transform().SetLocalScale(0.5f);
    GameObject& child = parent.AddChild("Child");
    // The parent's offset and scale must be undone: (10 - 30, 20 + 40) is (-20, 60) on the canvas,
    // or (-40, 120) in the half-scaled parent's units.
    child.transform().SetPosition({10, 20});
    EXPECT_NEAR(child.transform().Position().x, 10, 1e-3);
    EXPECT_NEAR(child.transform().Position().y, 20, 1e-3);
}

TEST_F(RectTransformTest, VersionMovesOnVisibleChangesOnly) {
    GameObject& obj = GameObject::Create("Obj");
    auto& text = obj.AddComponent<Text>();
    text.SetText("a");
    // The counter belongs to Scene as a whole, so only its movement from here on is compared, not
    // its value.
    const auto before = Scene::Version();
    text.SetText("a");
    // Writing back the same position, like the same text, must not count as a change.
    obj.transform().SetAnchoredPosition(obj.transform().AnchoredPosition());
    Frames(2);
    EXPECT_EQ(Scene::Version(), before);
    text.SetText("b");
    EXPECT_GT(Scene::Version(), before);
}

TEST_F(RectTransformTest, HorizontalLayoutLinesChildrenUpAndStopsWhenSwitchedOff) {
    GameObject& row = GameObject::Create("Row");
    row.transform().SetSizeDelta({300, 40});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({5, 0, 0, 0});
    layout.SetChildControlSize(true);
    for (const char* name : {"A", "B", "C"}) {
        GameObject& letter = row.AddChild(name);
        letter.AddComponent<LayoutElement>().SetPreferredSize(20, 40);
    }
    // An inactive child takes neither width nor spacing, so C follows A directly.
    row.FindChild("B")->SetActive(false);
    Frames(1);
    EXPECT_NEAR(row.FindChild("A")->transform().ScreenRect().x, 37.5f + 5, 1e-3);
    // The row's left edge is (375 - 300) / 2 = 37.5. Adding left padding 5, A's width 20 and one
    // gap of 10 puts C at 72.5.
    EXPECT_NEAR(row.FindChild("C")->transform().ScreenRect().x, 37.5f + 5 + 20 + 10, 1e-3);

    layout.SetEnabled(false);
    row.FindChild("C")->transform().SetAnchoredPosition({200, 0});
    // An enabled group would move C back in this frame.
    Frames(1);
    EXPECT_EQ(row.FindChild("C")->transform().AnchoredPosition(), (Vector2{200, 0}));
}

TEST_F(RectTransformTest, ConfettiIsDeterministicAndFadesOut) {
    // Each call makes a new object and runs ten frames before returning a copy of the particles,
    // so later frames do not alter what was captured.
    auto burst = [&](std::uint32_t seed) {
        GameObject& obj = GameObject::Create("Confetti");
        auto& effect = obj.AddComponent<ParticleEffect>();
        auto settings = effect.GetSettings();
        settings.seed = seed;
        effect.SetSettings(settings);
        effect.Play();
        Frames(10);
        return effect.Particles();
    };
    const auto a = burst(7), b = burst(7), c = burst(8);
    ASSERT_FALSE(a.empty());
    // The two bursts start at different times, so equal positions show that the seed decides them
    // and not the moment of Play.
    EXPECT_EQ(a[3].position, b[3].position);
    EXPECT_NE(a[3].position, c[3].position);
    Frames(200);
    // By now the first burst has run for 30 + 200 = 230 frames and must have stopped by itself.
    EXPECT_FALSE(scene.Root().Child(0).GetComponent<ParticleEffect>()->IsPlaying());
}
} // namespace
