/*
 * Tests tap fixed screen points and count how often one button's OnClick fires. The fixture builds
 * the button first, and a test then adds labels, blockers, canvases or groups before it taps. A
 * sibling created later is drawn later, so whatever a test puts over the same square is in front
 * of the button unless sorting says otherwise. A tap is delivered by the frame that follows it, so
 * each one is paired with Frames(1). The last test reads the draw list instead of tapping.
 */
#include "tests/support/SceneFixture.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"

using namespace Engine;

namespace {
// A button covering the top-left 100 x 100 of the screen, and optionally something
// drawn after it over the same area.
class TapRoutingTest : public SceneFixture {
protected:
    // The button is created here, before any object a test adds, and that order is what makes a
    // later square cover it.
    TapRoutingTest() {
        buttonObject = &Square("Button");
        buttonObject->AddComponent<Image>();
        button = &buttonObject->AddComponent<Button>();
        button->OnClick.Add([this] { ++clicks; });
    }
    // Anchors and pivot at (0, 1) pin the square to its parent's top-left corner. At the screen's
    // corner it therefore contains the tap point {50, 50}, while {150, 50} lies 50 units past its
    // right edge.
    GameObject& Square(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent);
        o.transform().SetAnchors({0, 1}, {0, 1});
        o.transform().SetPivot({0, 1});
        o.transform().SetSizeDelta({100, 100});
        return o;
    }
    void TapCentre() {
        Input::Tap({50, 50});
        Frames(1);
    }
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(TapRoutingTest, ReachesTheButtonUnderThePoint) {
    TapCentre();
    EXPECT_EQ(clicks, 1);
    Input::Tap({150, 50});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

// The stretched label covers the whole button and is a raycast target itself, so it is the
// frontmost hit. The click still counts because the tap climbs from the label to the parent that
// has the Button.
TEST_F(TapRoutingTest, ALabelInsideTheButtonPassesTheTapUp) {
    GameObject& label = buttonObject->AddChild("Label");
    label.transform().Stretch();
    label.AddComponent<Text>().SetRaycastTarget(true);
    TapCentre();
    EXPECT_EQ(clicks, 1);
}

struct BlockerCase {
    const char* name;
    bool blockerImageIsTarget;
    bool blockerGroupBlocks;
    bool buttonLifted; // override sorting above the blocker
    int expectedClicks;
};

class TapThroughBlocker : public TapRoutingTest, public ::testing::WithParamInterface<BlockerCase> {};

// The blocker shares the button's square and is created after it, so with no flag in its favour
// the button loses the tap.
TEST_P(TapThroughBlocker, HonoursRaycastTargetsGroupsAndSorting) {
    const BlockerCase& c = GetParam();
    GameObject& blocker = Square("Blocker");
    blocker.AddComponent<Image>().SetRaycastTarget(c.blockerImageIsTarget);
    blocker.AddComponent<CanvasGroup>().SetBlocksRaycasts(c.blockerGroupBlocks);
    if (c.buttonLifted) {
        auto& canvas = buttonObject->AddComponent<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(19);
    }
    TapCentre();
    EXPECT_EQ(clicks, c.expectedClicks) << c.name;
}

// The first row is the baseline with 0 clicks. Each later row changes a single flag from it and
// expects 1 click, so a failing row points at one rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapThroughBlocker,
    ::testing::Values(
        BlockerCase{"a blocking image swallows the tap", true, true, false, 0},
        BlockerCase{"an image that is no raycast target lets it through", false, true, false, 1},
        BlockerCase{"a group that does not block lets it through", true, false, false, 1},
        BlockerCase{"an override-sorted button is in front of the blocker", true, true, true, 1}));

// Front would cover the button just as a later sibling does. Sorting order -1 on its own canvas
// moves it behind, so creation order no longer decides.
TEST_F(TapRoutingTest, ANegativeSortingOrderPutsTheLayerBehind) {
    GameObject& front = Square("Front");
    front.AddComponent<Image>();
    auto& canvas = front.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(-1);
    TapCentre();
    EXPECT_EQ(clicks, 1);
}

// The button's own flag is restored before the group is switched off, so the second zero can come
// only from the group. The final count is 1 and not 3, which shows that the swallowed taps were
// not kept for later.
TEST_F(TapRoutingTest, NonInteractableButtonsSwallowTheTap) {
    button->SetInteractable(false);
    TapCentre();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto& group = buttonObject->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    TapCentre();
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    TapCentre();
    EXPECT_EQ(clicks, 1);
}

// The button is the only object at that point, so once it is inactive the direct query has nothing
// to return.
TEST_F(TapRoutingTest, InactiveObjectsAreNotHit) {
    buttonObject->SetActive(false);
    TapCentre();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene.TapTargetAt({50, 50}), nullptr);
}

// Alphas multiply from parent to child: Child gets 0.5 * 0.5 = 0.25, Lifted inherits 0.5 from the
// button's group, and Later has no group and stays at 1. Lifted comes after Later although it was
// created earlier and sits deeper in the tree, because its canvas overrides sorting.
TEST_F(TapRoutingTest, AlphaMultipliesDownTheTreeAndOrderFollowsSorting) {
    buttonObject->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& child = Square("Child", buttonObject);
    child.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    child.AddComponent<Image>();
    GameObject& lifted = Square("Lifted", buttonObject);
    lifted.AddComponent<Image>();
    lifted.AddComponent<Canvas>().SetOverrideSorting(true);
    GameObject& later = Square("Later");
    later.AddComponent<Image>();

    std::vector<std::pair<std::string, float>> drawn;
    scene.VisitDrawables(
        [&](const Scene::DrawItem& item) { drawn.emplace_back(item.object->Name(), item.alpha); });
    const std::vector<std::pair<std::string, float>> expected{
        {"Button", 0.5f}, {"Child", 0.25f}, {"Later", 1.f}, {"Lifted", 0.5f}};
    EXPECT_EQ(drawn, expected);
}
} // namespace
