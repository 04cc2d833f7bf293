/*
 * Drives the extra life and lose dialogs through the real gameplay environment and window manager.
 * Builders registered by name supply the dialog trees, the environment opens them, and taps or the
 * back key go through the engine's input. Results are read from three places: the scripted ads'
 * list of calls, the log filled by the dialog callbacks, and the window stack. The open helpers
 * must finish before a button is tapped, as they wait out the opening time.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/GameWindow/ExtraLifeDialog.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/GameWindow/GameplayEnvironment.h"
#include "framework/Windows/GameWindow/LoseDialog.h"
#include "framework/Windows/WindowManager.h"
#include "tests/framework/gamewindow/ScriptedAdPlacements.h"
#include "tests/support/DialogFrame.h"
#include "tests/support/WindowSceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace VxCore::Windows {
namespace {
using Engine::GameObject;
using testing::ElementsAre;

// Buttons stacked down the panel so each has its own spot to tap.
Engine::Button& AddButton(GameObject& parent, std::string name) {
    // Uses the number of children before this one is added. With 1 child already there y is 40,
    // with 2 it is -20: steps of 60 for buttons 48 high leave a gap of 12, so a tap on one cannot
    // hit its neighbour.
    const float y = 100 - 60.f * static_cast<float>(parent.ChildCount());
    auto& object = parent.AddChild(std::move(name));
    object.transform().SetSizeDelta({120, 48});
    object.transform().SetAnchoredPosition({0, y});
    object.AddComponent<Engine::Image>();
    return object.AddComponent<Engine::Button>();
}

void RegisterDialogs() {
    // The builder makes a complete new tree on each call and hands over its ownership, so no state
    // is carried from one built dialog to another.
    Engine::Resources::Register("ExtraLifeDialog", [] {
        auto root = GameObject::Make("ExtraLifeDialog");
        root->transform().Stretch();
        auto& dialog = root->AddComponent<ExtraLifeDialog>();
        GameObject& panel = BuildDialogFrame(*root, dialog);
        auto& heartObject = panel.AddChild("_flyingHeart");
        auto& heart = heartObject.AddComponent<FlyingHeart>();
        auto& canvas = heartObject.AddComponent<Engine::Canvas>();
        auto& group = heartObject.AddComponent<Engine::CanvasGroup>();
        auto& label = heartObject.AddChild("counter").AddComponent<Engine::CanvasGroup>();
        heart.SetParts(canvas, group, label);
        // Items in braces are evaluated left to right, so the buttons are stacked in the order
        // written.
        dialog.SetParts({&heart, &AddButton(panel, "_getLifeButton"), &AddButton(panel, "_restartButton"),
                         &AddButton(panel, "_closeButton")});
        return root;
    });
    Engine::Resources::Register("LoseDialog", [] {
        auto root = GameObject::Make("LoseDialog");
        root->transform().Stretch();
        auto& dialog = root->AddComponent<LoseDialog>();
        GameObject& panel = BuildDialogFrame(*root, dialog);
        // Plain function arguments have no fixed order of evaluation, so either button may end up
        // on top. The tests find them by name and do not depend on it.
        dialog.SetParts(AddButton(panel, "_restartButton"), AddButton(panel, "_homeButton"));
        return root;
    });
}

// A dialog's open callback runs 0.7 s after it is shown.
constexpr double DialogOpenSeconds = 0.7;

class DialogsTest : public WindowSceneFixture {
protected:
    // Members are initialised before this body runs, so ads already exists when it is passed on.
    DialogsTest() {
        RegisterDialogs();
        Ads::VxAdsManager::SetPlacements(ads);
    }
    ~DialogsTest() override { Ads::VxAdsManager::SetPlacements(nullptr); }
    // Taps the named button through the normal tap routing.
    void Tap(const std::string& name) {
        GameObject* object = scene.Root().FindChild(name);
        // A failed ASSERT leaves Tap but not the calling test, which carries on with the failure
        // recorded.
        ASSERT_NE(object, nullptr) << name;
        const auto rect = object->transform().ScreenRect();
        // Aims at the middle of the button's rectangle on screen. The tick after it lets the frame
        // loop run before the test checks the result.
        Engine::Input::Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        runtime.Tick();
    }
    void Back() {
        Engine::Input::PressBack();
        runtime.Tick();
    }

    // Returns null when the top window is not an extra life dialog, so tests assert on the result
    // before going on.
    ExtraLifeDialog* OpenExtraLife() {
        environment.ShowExtraLifeDialog([this] { log.push_back("get life"); },
                                        [this](Engine::Object* heart) {
                                            log.push_back("closed after getting life");
                                            givenHeart = heart;
                                        },
                                        [this] { log.push_back("restart"); });
        Advance(DialogOpenSeconds);
        return dynamic_cast<ExtraLifeDialog*>(WindowManager::Instance()->TopWindow());
    }
    void OpenLose() {
        environment.ShowLoseDialog([this] { log.push_back("restart"); }, [this] { log.push_back("home"); });
        Advance(DialogOpenSeconds);
    }

    std::shared_ptr<Ads::Testing::ScriptedAdPlacements> ads =
        std::make_shared<Ads::Testing::ScriptedAdPlacements>();
    GameplayEnvironment environment;
    std::vector<std::string> log;
    Engine::Object* givenHeart = nullptr;
};

TEST_F(DialogsTest, ExtraLifeVideoClosedWithoutRewardLeavesTheOfferOpen) {
    ASSERT_NE(OpenExtraLife(), nullptr);
    Tap("_getLifeButton");
    EXPECT_THAT(ads->Calls, ElementsAre("video more_live"));
    // Closing the video without a reward must run none of the dialog's callbacks and must release
    // the button, as the second request below shows.
    ads->FinishVideo(false);
    Advance(1);
    EXPECT_THAT(Stack(), ElementsAre("ExtraLifeDialog"));
    EXPECT_TRUE(log.empty());

    Tap("_getLifeButton");
    EXPECT_EQ(ads->Calls.size(), 2u) << "the offer can be taken again";
}

TEST_F(DialogsTest, ExtraLifeRewardGivesTheHeartToFlyAndCloses) {
    ExtraLifeDialog* dialog = OpenExtraLife();
    ASSERT_NE(dialog, nullptr);
    Tap("_getLifeButton");
    ads->FinishVideo(true);
    // No time is advanced after the reward, so both callbacks and the removal from the stack have
    // to happen while the video is being finished. The order matters too: the life is granted
    // before the heart is handed over to fly.
    EXPECT_THAT(log, ElementsAre("get life", "closed after getting life"));
    EXPECT_EQ(givenHeart, dialog->gameObject().GetComponentInChildren<FlyingHeart>());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(DialogsTest, ExtraLifeBackKeyRestarts) {
    ASSERT_NE(OpenExtraLife(), nullptr);
    Back();
    // The back key takes the restart route, including its interstitial, and does not merely
    // dismiss the dialog.
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial game_start"));
    EXPECT_THAT(log, ElementsAre("restart"));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(DialogsTest, ExtraLifeRestartTappedTwiceWhileFadingOutRestartsOnce) {
    ASSERT_NE(OpenExtraLife(), nullptr);
    Tap("_restartButton");
    // The dialog is still in the scene while fading, so this tap finds its button. The second of
    // waiting that follows gives a late duplicate restart time to show up.
    Tap("_restartButton");
    Advance(1);
    EXPECT_THAT(log, ElementsAre("restart"));
}

TEST_F(DialogsTest, ExtraLifeCloseButtonIsNotOffered) {
    ExtraLifeDialog* dialog = OpenExtraLife();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gameObject().FindChild("_closeButton")->ActiveSelf());
}

TEST_F(DialogsTest, ExtraLifeReopensReadyForANewChoice) {
    ASSERT_NE(OpenExtraLife(), nullptr);
    Tap("_restartButton");
    // Lets the first dialog finish closing. The guard against double taps must not carry over, or
    // the second opening would ignore its button.
    Advance(1);
    ASSERT_NE(OpenExtraLife(), nullptr);
    Tap("_restartButton");
    EXPECT_THAT(log, ElementsAre("restart", "restart"));
}

// One way of leaving the lose dialog and what should follow. The name becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores; button is ignored when
// backKey is true.
struct LoseCase {
    const char* name;
    bool backKey;
    const char* button;
    const char* interstitial;
    const char* outcome;
};

class LoseChoices : public DialogsTest, public testing::WithParamInterface<LoseCase> {};

TEST_P(LoseChoices, CloseOfferAnInterstitialThenContinue) {
    OpenLose();
    if (GetParam().backKey)
        Back();
    else
        Tap(GetParam().button);
    EXPECT_THAT(ads->Calls, ElementsAre(GetParam().interstitial));
    EXPECT_THAT(log, ElementsAre(GetParam().outcome));
    EXPECT_TRUE(Stack().empty());
    // With the dialog gone, another back press must not reach its callbacks, so the log stays at
    // one entry.
    Back();
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Lose, LoseChoices,
    testing::Values(LoseCase{"restart", false, "_restartButton", "interstitial game_start", "restart"},
                    LoseCase{"home", false, "_homeButton", "interstitial home", "home"},
                    LoseCase{"back_key_goes_home", true, "", "interstitial home", "home"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, EnvironmentKnowsThePlacementsByTheirNames) {
    int closed = 0;
    // The escaped bytes belong to the placement's name. Retyping it in plain letters would ask for
    // a different string.
    environment.ShowInterstitialIfAllowed("game_\xD0\xB5nd", [&] { ++closed; });
    environment.ShowRewardedVideo("more_hint", {}, {});
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial game_\xD0\xB5nd", "video more_hint"));
    EXPECT_EQ(closed, 1);

    // Starts as true so that the false seen below proves the callback ran. An unknown placement
    // reports an error and makes no ad call, yet still answers its caller: the interstitial counts
    // as closed and the video as not rewarded.
    bool rewarded = true;
    environment.ShowInterstitialIfAllowed("nowhere", [&] { ++closed; });
    environment.ShowRewardedVideo("nowhere", {}, [&](bool r) { rewarded = r; });
    EXPECT_EQ(closed, 2) << "the flow goes on";
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(errors.size(), 2u);
    // Both errors were expected, one for each unknown placement, so they are removed once counted.
    errors.clear();
    EXPECT_EQ(ads->Calls.size(), 2u);
}

} // namespace
} // namespace VxCore::Windows
