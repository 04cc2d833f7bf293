/*
 * Checks the timing and final state of the hint and life counters and of the hint and heart that
 * fly to them. A test builds its views in a detached tree, moves that tree into the scene with
 * Live, starts an action and steps the clock to just before and exactly at the moment of interest.
 * Availability of videos comes from a scripted ad object shared with the ads manager, and the
 * reward size from remote config set up before any view exists.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/GameWindow/FlyingHint.h"
#include "framework/Windows/GameWindow/HintsView.h"
#include "framework/Windows/GameWindow/LivesView.h"
#include "services/Cloud/RemoteConfigClient.h"
#include "tests/framework/gamewindow/ScriptedAdPlacements.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VxCore::Windows {
namespace {
using Engine::GameObject;
using Engine::Vector2;

// One frame at 60 frames a second. Subtracting it from a deadline checks that a callback has not
// run a frame early.
constexpr double Frame = 1.0 / 60;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Anchors the box to its parent's top left corner with the pivot in its own middle, so position is
// the box's centre and y is negative going down. In a 72 by 72 parent, {36, -36} is the exact
// middle.
GameObject& Box(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    auto& object = parent.AddChild(std::move(name));
    object.transform().SetAnchors({0, 1}, {0, 1});
    object.transform().SetPivot({0.5f, 0.5f});
    object.transform().SetAnchoredPosition(position);
    object.transform().SetSizeDelta(size);
    return object;
}

class CountersTest : public SceneFixture {
protected:
    void SetUp() override {
        // The built-in remote values, as the main manager installs them.
        RemoteConfigManager::Reset();
        auto client = std::make_unique<Services::Cloud::RemoteConfigClient>([](auto) {});
        client->SetReady(true);
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(std::move(client));
        // A reward of one hint is what makes the offer's counter read "+1" in the tests below.
        RemoteConfigManager::Init({{"count_hint_for_reward", 1}});
        Frames(3);
        Ads::VxAdsManager::SetPlacements(ads);
        root.transform().Stretch();
    }
    // Placements, config and client are reached through static calls and would outlive the
    // fixture, so they are cleared to keep one test's setup out of the next.
    void TearDown() override {
        Ads::VxAdsManager::SetPlacements(nullptr);
        RemoteConfigManager::Reset();
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(nullptr);
    }
    // Builds go to a detached tree so components wake with their parts set, as template copies do.
    void Live() { scene.Root().Adopt(std::move(staging)); }

    // The flying hint and the centre point are siblings of the view, not its children. The flying
    // hint has a "counter" of its own, so keeping it outside the view lets a search from the view
    // find the button's counter without confusion.
    HintsView& BuildHintsView() {
        auto& object = Box(root, "_hintsView", {300, -700}, {72, 72});
        auto& view = object.AddComponent<HintsView>();
        auto& content = Box(object, "_content", {36, -36}, {72, 72});
        auto& background = content.AddComponent<Engine::Image>();
        auto& button = content.AddComponent<Engine::Button>();
        auto& counter = Box(content, "counter", {60, -10}, {30, 24});
        auto& group = counter.AddComponent<Engine::CanvasGroup>();
        auto& text = counter.AddComponent<Engine::Text>();
        auto& ads = Box(content, "_adsIcon", {10, -10}, {24, 24});
        auto& target = Box(object, "_targetPoint", {36, -36}, {1, 1});
        auto& centre = Box(root, "_centerScreenPos", {187.5f, -406}, {1, 1});
        view.SetParts({&content.transform(), &button, &background, &group, &text, &ads, &BuildFlyingHint(),
                       &centre.transform(), &target.transform()});
        return view;
    }
    FlyingHint& BuildFlyingHint() {
        auto& object = Box(root, "_flyingHint", {0, 0}, {64, 64});
        auto& hint = object.AddComponent<FlyingHint>();
        auto& group = object.AddComponent<Engine::CanvasGroup>();
        auto& body = object.AddComponent<Engine::Image>();
        auto& label = Box(object, "counter", {32, -32}, {40, 24});
        auto& labelGroup = label.AddComponent<Engine::CanvasGroup>();
        auto& text = label.AddComponent<Engine::Text>();
        hint.SetParts(group, body, labelGroup, text);
        // Left inactive, since the hint should be invisible until DoFly switches it on.
        object.SetActive(false);
        return hint;
    }
    LivesView& BuildLivesView() {
        auto& object = Box(root, "_livesView", {300, -40}, {90, 40});
        auto& view = object.AddComponent<LivesView>();
        auto& plate = Box(object, "plate", {45, -20}, {90, 40});
        auto& text = Box(plate, "counter", {60, -20}, {40, 30}).AddComponent<Engine::Text>();
        auto& slot = Box(plate, "heartSlot", {20, -20}, {28, 28});
        auto& heart = Box(slot, "heart", {14, -14}, {28, 28});
        auto& heartGroup = heart.AddComponent<Engine::CanvasGroup>();
        auto& heart2 = Box(slot, "heart2", {0, -14}, {28, 28});
        // Re-anchors the spare heart to the middle of the slot, replacing the corner anchors from
        // Box. Its x then reads as an offset from the resting place: -35 is to the left and 0 is
        // exactly over the first heart.
        heart2.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        heart2.transform().SetAnchoredPosition({0, 0});
        heart2.SetActive(false);
        view.SetParts({&plate.transform(), &text, &heart.transform(), &heartGroup, &heart2.transform()});
        return view;
    }
    FlyingHeart& BuildFlyingHeart() {
        // The width of 112 matters: landing on a target 28 wide means shrinking to 28 / 112 = 0.25
        // of full size.
        auto& object = Box(root, "_flyingHeart", {187.5f, -400}, {112, 112});
        auto& heart = object.AddComponent<FlyingHeart>();
        auto& canvas = object.AddComponent<Engine::Canvas>();
        auto& group = object.AddComponent<Engine::CanvasGroup>();
        auto& label = Box(object, "counter", {56, -56}, {50, 30});
        auto& labelGroup = label.AddComponent<Engine::CanvasGroup>();
        heart.SetParts(canvas, group, labelGroup);
        return heart;
    }

    // Owns the tree until Live hands it to the scene, after which this pointer is empty, so Live
    // can be called once per test.
    std::unique_ptr<GameObject> staging = GameObject::Make("root");
    // Must be declared after staging, which it is initialised from. It refers to the object and
    // not to the pointer, so it stays usable once Live has moved the ownership.
    GameObject& root = *staging;
    std::shared_ptr<Ads::Testing::ScriptedAdPlacements> ads =
        std::make_shared<Ads::Testing::ScriptedAdPlacements>();
};

// These lookups dereference what they find without a check, so they need a view built by
// BuildHintsView with its child names unchanged.
Engine::Button& ButtonOf(HintsView& view) {
    return *view.gameObject().FindChild("_content")->GetComponent<Engine::Button>();
}
Engine::CanvasGroup& CounterGroup(HintsView& view) {
    return *view.gameObject().FindChild("counter")->GetComponent<Engine::CanvasGroup>();
}
const std::string& CounterText(HintsView& view) {
    return view.gameObject().FindChild("counter")->GetComponent<Engine::Text>()->GetText();
}
bool AdsIconShown(HintsView& view) { return view.gameObject().FindChild("_adsIcon")->ActiveSelf(); }

TEST_F(CountersTest, HintButtonOffersAVideoWithinASecondOfOneBecomingReady) {
    HintsView& view = BuildHintsView();
    Live();
    view.SetHints(0);
    EXPECT_FALSE(ButtonOf(view).Interactable());
    EXPECT_FALSE(AdsIconShown(view));
    EXPECT_EQ(CounterGroup(view).Alpha(), 0) << "no counter without a video";

    // The video becomes ready between two checks. With checks a second apart, those at 1 s and 2 s
    // find nothing and the one at 3 s finds it, well before this test looks at 3.5 s.
    Advance(2.5);
    ads->VideoReady = true;
    Advance(1.0);
    EXPECT_TRUE(ButtonOf(view).Interactable());
    EXPECT_TRUE(AdsIconShown(view));
    EXPECT_EQ(CounterGroup(view).Alpha(), 1);
    EXPECT_EQ(CounterText(view), "+1") << "count_hint_for_reward";
    EXPECT_FALSE(view.WaitingForVideo()) << "the poll ends once a video is ready";
}

TEST_F(CountersTest, OnlyOneVideoPollRunsAtATime) {
    HintsView& view = BuildHintsView();
    Live();
    view.SetHints(0);
    view.SetHints(0);
    // Read after both SetHints calls, so a check made during those calls is not counted. Two polls
    // running side by side would give 6 checks in the next 3 seconds instead of 3.
    const int atStart = ads->AvailabilityChecks;
    Advance(3.0);
    EXPECT_EQ(ads->AvailabilityChecks - atStart, 3) << "one check a second";
}

TEST_F(CountersTest, AStockShowsTheCounterAndEndsTheVideoOffer) {
    HintsView& view = BuildHintsView();
    Live();
    view.SetHints(0);
    view.SetHints(3);
    EXPECT_EQ(CounterText(view), "3");
    EXPECT_TRUE(ButtonOf(view).Interactable());
    EXPECT_FALSE(AdsIconShown(view));
    EXPECT_EQ(CounterGroup(view).Alpha(), 1);
    EXPECT_FALSE(view.WaitingForVideo());
    // A poll still alive would add about two checks in the following 2 seconds and could overwrite
    // the counter with the offer's text.
    const int checks = ads->AvailabilityChecks;
    Advance(2.0);
    EXPECT_EQ(ads->AvailabilityChecks, checks) << "the poll was stopped";
    EXPECT_EQ(CounterText(view), "3");
}

TEST_F(CountersTest, HintButtonCallsItsHandler) {
    HintsView& view = BuildHintsView();
    Live();
    int clicks = 0;
    view.SetButtonClickHandler([&] { ++clicks; });
    ButtonOf(view).OnTap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CountersTest, FlyingHintLandsOnItsTargetAtPointEightSeconds) {
    FlyingHint& hint = BuildFlyingHint();
    auto& target = Box(root, "target", {320, -760}, {10, 10});
    // This is a position in scene space, where y grows upwards, unlike the offsets given to Box.
    hint.transform().SetPosition({187.5f, 406});
    hint.SetCount(2);
    Live();
    int landed = 0;
    // Times are measured from here with AdvanceTo, so the checkpoints do not shift with the number
    // of steps taken between them.
    const double start = runtime.Time();
    hint.DoFly(target.transform(), [&] { ++landed; });
    EXPECT_TRUE(hint.gameObject().ActiveSelf());
    EXPECT_EQ(hint.gameObject().FindChild("counter")->GetComponent<Engine::Text>()->GetText(), "+2");
    AdvanceTo(start + 0.5);
    EXPECT_GT(hint.transform().LocalScale().x, 1.3f) << "popped up, now shrinking back";
    AdvanceTo(start + 0.8 - Frame);
    EXPECT_EQ(landed, 0);
    AdvanceTo(start + 0.8);
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(hint.transform().Position().x, target.transform().Position().x, 0.01f);
    EXPECT_NEAR(hint.transform().Position().y, target.transform().Position().y, 0.01f);
    EXPECT_NEAR(hint.transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(hint.gameObject().FindChild("counter")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    // Landing and hiding are separate steps: the callback has already run, and the hint is given
    // one more frame to disappear.
    Frames(1);
    EXPECT_FALSE(hint.gameObject().ActiveSelf()) << "hidden at the end";
}

TEST_F(CountersTest, AddedHintsFlyInAndPulseTheButton) {
    HintsView& view = BuildHintsView();
    Live();
    view.SetHints(2);
    const double start = runtime.Time();
    // The button's counter is hidden for the flight even though there are 2 hints in stock, and
    // fades back in during the pulse.
    view.DoAddHintAnimation(1);
    auto& flying = *root.FindChild("_flyingHint");
    EXPECT_EQ(CounterGroup(view).Alpha(), 0);
    EXPECT_FALSE(flying.ActiveSelf()) << "hidden until the 50 ms wait is over";
    AdvanceTo(start + 0.05);
    EXPECT_TRUE(flying.ActiveSelf());
    EXPECT_NEAR(flying.transform().Position().x, 187.5f, 0.5f) << "starts in the middle of the screen";
    // The flight lands 0.8 s after the wait; the button is at its largest 0.15 s later.
    AdvanceTo(start + 0.05 + 0.8 + 0.15);
    auto& content = *view.gameObject().FindChild("_content");
    EXPECT_NEAR(content.transform().LocalScale().x, 1.15f, 0.02f);
    EXPECT_NEAR(CounterGroup(view).Alpha(), 1.f, 0.1f);
    Advance(0.15);
    EXPECT_NEAR(content.transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(CounterGroup(view).Alpha(), 1);
}

TEST_F(CountersTest, LostHeartShowsTheNewCountAtPointTwoSeconds) {
    LivesView& view = BuildLivesView();
    Live();
    view.SetLives(3);
    int changed = 0;
    const double start = runtime.Time();
    // The callback is where the caller changes the number, so it has to come partway through the
    // animation and exactly once, not at the start or the end.
    view.DoSpendLifeAnimation([&] { ++changed; });
    auto& heart2 = *view.gameObject().FindChild("heart2");
    EXPECT_TRUE(heart2.ActiveSelf());
    EXPECT_EQ(heart2.transform().AnchoredPosition().x, -35);
    AdvanceTo(start + 0.2 - Frame);
    EXPECT_EQ(changed, 0);
    AdvanceTo(start + 0.2);
    EXPECT_EQ(changed, 1);
    // By now the spare heart has slid from -35 to 0 and covers the first heart's place. The first
    // is restored there and the spare hidden, which leaves the view ready for another loss.
    AdvanceTo(start + 0.5);
    auto& heart = *view.gameObject().FindChild("heart");
    EXPECT_EQ(heart.GetComponent<Engine::CanvasGroup>()->Alpha(), 1) << "restored at the end";
    EXPECT_EQ(heart.transform().LocalScale().x, 1);
    EXPECT_FALSE(heart2.ActiveSelf());
    EXPECT_NEAR(heart2.transform().AnchoredPosition().x, 0, 1e-4f);
}

TEST_F(CountersTest, AHeartLostDuringTheLastAnimationStillShowsBothCounts) {
    LivesView& view = BuildLivesView();
    Live();
    std::vector<int> shown;
    // The second loss starts at 0.05 s, before the first callback is due at 0.2 s. Starting it
    // runs the pending callback at once, so the count of 2 is reported before 1 and neither is
    // lost.
    view.DoSpendLifeAnimation([&] { shown.push_back(2); });
    Advance(0.05);
    view.DoSpendLifeAnimation([&] { shown.push_back(1); });
    EXPECT_EQ(shown, std::vector<int>{2});
    Advance(0.5);
    EXPECT_EQ(shown, (std::vector<int>{2, 1}));
}

TEST_F(CountersTest, FlyingHeartLandsAtPointNineEightAndRemovesItself) {
    FlyingHeart& heart = BuildFlyingHeart();
    auto& target = Box(root, "target", {320, -40}, {28, 28});
    Live();
    int landed = 0;
    // The heart destroys itself, which would leave the plain reference dangling. The Ref tests
    // false after that, so it is what the last check uses.
    Engine::Ref<FlyingHeart> ref(heart);
    const double start = runtime.Time();
    heart.DoFly(target.transform(), [&] { ++landed; });
    AdvanceTo(start + 0.7);
    EXPECT_NEAR(heart.transform().LocalScale().x, 1.f, 0.05f) << "popped up to full size";
    // Measured at 0.7 s as a yardstick: at landing, less than a fifth of this distance may remain.
    // The callback comes 0.02 s before the flight ends, so an exact match is not required.
    const float away = Distance(heart.transform().Position(), target.transform().Position());
    AdvanceTo(start + 0.98 - Frame);
    EXPECT_EQ(landed, 0);
    AdvanceTo(start + 0.98);
    EXPECT_EQ(landed, 1);
    EXPECT_LT(Distance(heart.transform().Position(), target.transform().Position()), away * 0.2f);
    AdvanceTo(start + 1.0 - Frame);
    EXPECT_NEAR(heart.transform().LocalScale().x, 28.f / 112.f, 0.05f) << "shrinks to the target's width";
    AdvanceTo(start + 1.0);
    Frames(1);
    EXPECT_FALSE(ref) << "destroyed once the flight is over";
}

TEST_F(CountersTest, RegainedHeartFliesFromTheDialogsHeartAndBumpsThePlate) {
    LivesView& view = BuildLivesView();
    FlyingHeart& source = BuildFlyingHeart();
    Live();
    int shown = 0;
    const double start = runtime.Time();
    view.DoAddLifeAnimation(&source, [&] { ++shown; });
    // Passing true includes inactive objects, which is needed because the copy stays hidden during
    // the opening wait.
    auto* copy = view.gameObject().GetComponentInChildren<FlyingHeart>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    EXPECT_TRUE(copy->gameObject().GetComponent<Engine::Canvas>()->OverrideSorting())
        << "drawn above the dialog";
    EXPECT_NEAR(copy->transform().Position().x, source.transform().Position().x, 0.01f);
    EXPECT_FALSE(copy->gameObject().ActiveSelf());
    // The 50 ms wait, the flight to its landing, then the plate's first half.
    const double shownAt = start + 0.05 + 0.98 + 0.1;
    AdvanceTo(shownAt - Frame);
    EXPECT_EQ(shown, 0);
    AdvanceTo(shownAt);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(view.gameObject().FindChild("plate")->transform().LocalScale().x, 1.15f, 0.01f);
    Advance(0.1);
    EXPECT_EQ(view.gameObject().FindChild("plate")->transform().LocalScale().x, 1);
    EXPECT_EQ(view.gameObject().GetComponentInChildren<FlyingHeart>(true), nullptr) << "the copy is gone";
    EXPECT_TRUE(source.gameObject().ActiveSelf()) << "the dialog keeps its own heart";
}

TEST_F(CountersTest, RegainedHeartWithoutAFlyingHeartOnlyShowsTheCount) {
    LivesView& view = BuildLivesView();
    Live();
    int shown = 0;
    // With no heart to copy, the callback runs before the call returns. No time is advanced here,
    // so a delayed callback would fail the test.
    view.DoAddLifeAnimation(nullptr, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace VxCore::Windows
