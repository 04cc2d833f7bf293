/*
 * Drives the window manager through its static calls on a live scene and checks the stack of open
 * windows, which objects stay active, when callbacks run and which banner wishes are sent. The
 * fixture registers templates under the class names, which is how Show finds them, and routes the
 * ad placements to a recorder. Timed tests count frames of 1/60 s: a dialog pops up in 42 and
 * hides in 30, while plain windows open without a wait.
 */
#include "framework/Windows/WindowManager.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/BaseDialog.h"
#include "framework/Windows/LoadingDialog.h"
#include "tests/support/DialogFrame.h"
#include "tests/support/WindowSceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace VxCore::Windows;
using ::testing::ElementsAre;

namespace {
// Counts what the manager asks of a window.
template <typename Base> class Counting : public Base {
public:
    // Neither override calls the base, so a back press is only counted and the window stays on the
    // stack.
    void Activate() override { ++activations; }
    void BackButtonActionHandler() override { ++backs; }
    int activations = 0;
    int backs = 0;
};

class FirstWindow final : public Counting<BaseWindow> {
public:
    // Each concrete class copies itself, because a copy made as the base type would lose the
    // derived type and its counters.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FirstWindow>(*this); }
};
class SecondWindow final : public Counting<BaseWindow> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SecondWindow>(*this); }
    // Differs from the first window's wish, so the banner test can see it change as this window
    // opens and closes.
    bool BannerEnabled() const override { return true; }
};
class ThirdWindow final : public Counting<BaseWindow> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThirdWindow>(*this); }
};
class TestDialog final : public Counting<BaseDialog> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TestDialog>(*this); }
};
// Left out of the fixture's registrations, so that Show finds no template for it.
class UnregisteredWindow final : public Counting<BaseWindow> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UnregisteredWindow>(*this); }
};

// No adverts, but every banner wish recorded.
class BannerSpy final : public VxCore::Ads::IAdPlacements {
public:
    void SetRemoteParameters(int, int, const std::string&) override {}
    // Runs the callback inside the call, so code that waits for the advert to close goes on
    // without a frame passing.
    void ShowInterstitialIfAllowed(VxCore::Ads::InterstitialPlacement,
                                   std::function<void()> closed) override {
        if (closed) closed();
    }
    // The first callback is never run; closed gets false within the call.
    void ShowRewardedVideo(VxCore::Ads::RewardedVideoPlacement, std::function<void()>,
                           std::function<void(bool)> closed) override {
        if (closed) closed(false);
    }
    bool RewardedVideoAvailable() override { return false; }
    void UpdateBannerState(bool enabled) override { states.push_back(enabled); }
    std::vector<bool> states;
};

// Registers a factory, so each call builds a new root. Key and root name both come from the type,
// so FirstWindow is found as "FirstWindow" with no string to keep in step.
template <typename T> void RegisterWindow() {
    Resources::Register(WindowManager::SimpleTypeName(typeid(T)), [] {
        auto root = GameObject::Make(WindowManager::SimpleTypeName(typeid(T)));
        root->transform().Stretch();
        auto& window = root->template AddComponent<T>();
        // Picked out ahead of the general dialog branch because it needs a close button besides
        // the frame. The constexpr test also keeps SetCloseButton from being compiled for classes
        // that do not have it.
        if constexpr (std::is_same_v<LoadingDialog, T>) {
            GameObject& close = BuildDialogFrame(*root, window).AddChild("_closeButton");
            close.AddComponent<Image>();
            window.SetCloseButton(close.AddComponent<Button>());
        } else if constexpr (std::is_base_of_v<BaseDialog, T>) {
            BuildDialogFrame(*root, window);
        }
        return root;
    });
}

class WindowManagerTest : public WindowSceneFixture {
protected:
    WindowManagerTest() {
        // Has to be in place before a window opens, since opening already reports a banner wish.
        VxCore::Ads::VxAdsManager::SetPlacements(banner);
        RegisterWindow<FirstWindow>();
        RegisterWindow<SecondWindow>();
        RegisterWindow<ThirdWindow>();
        RegisterWindow<TestDialog>();
        RegisterWindow<LoadingDialog>();
    }
    // The placements are set through a static call and would otherwise carry over from one test to
    // the next.
    ~WindowManagerTest() override { VxCore::Ads::VxAdsManager::SetPlacements(nullptr); }

    std::shared_ptr<BannerSpy> banner = std::make_shared<BannerSpy>();
};

TEST_F(WindowManagerTest, CreatesWindowsFromTemplatesNamedAfterTheirClass) {
    FirstWindow* first = WindowManager::Show<FirstWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().ActiveInHierarchy());
    EXPECT_EQ(first->TypeName(), "FirstWindow");
    EXPECT_THAT(Stack(), ElementsAre("FirstWindow"));
    EXPECT_EQ(manager->CreatedWindows().size(), 1u);
}

TEST_F(WindowManagerTest, AMissingTemplateLogsTheClassAndGivesNoWindow) {
    EXPECT_EQ(WindowManager::Show<UnregisteredWindow>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnregisteredWindow"), std::string::npos);
    errors.clear();
    EXPECT_TRUE(manager->OpenedWindows().empty());
    EXPECT_TRUE(manager->CreatedWindows().empty());
}

TEST_F(WindowManagerTest, ClosingOthersWithAPlainWindowLeavesItAlone) {
    auto* first = WindowManager::Show<FirstWindow>();
    auto* second = WindowManager::Show<SecondWindow>();
    int opened = 0;
    // A plain window has no pop-up to wait for: the callback has run and the other two are closed
    // when Show returns, with no frame stepped.
    WindowManager::Show<ThirdWindow>(true, [&] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(Stack(), ElementsAre("ThirdWindow"));
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_FALSE(second->gameObject().ActiveSelf());
    // Closed windows are hidden and kept, so three count as created while one is open.
    EXPECT_EQ(manager->CreatedWindows().size(), 3u);
}

TEST_F(WindowManagerTest, ADialogClosesOthersAndCallsBackOnlyAfterItsPopUp) {
    auto* first = WindowManager::Show<FirstWindow>();
    int opened = 0;
    WindowManager::Show<TestDialog>(true, [&] { ++opened; });
    // For a dialog, both the callback and the closing of the others wait for the full 0.7 s, so
    // through frame 41 the first window stays active and on the stack.
    Frames(41); // 0.683 s: still popping up
    EXPECT_EQ(opened, 0);
    EXPECT_THAT(Stack(), ElementsAre("FirstWindow", "TestDialog"));
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    Frames(1); // 0.7 s
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(Stack(), ElementsAre("TestDialog"));
    EXPECT_FALSE(first->gameObject().ActiveSelf());
}

TEST_F(WindowManagerTest, ClosingADialogActivatesTheWindowBelowAtOnceAndCallsBackAfterItsHide) {
    auto* first = WindowManager::Show<FirstWindow>();
    auto* dialog = WindowManager::Show<TestDialog>();
    // Lets the pop-up end, so that the hide is timed from a dialog at rest.
    Frames(42);
    int closed = 0;
    WindowManager::CloseMe(dialog, [&] { ++closed; });
    // Checked before any frame runs: CloseMe changes the stack and activates the window below by
    // itself. The callback and the switching off of the dialog object wait for the hide.
    EXPECT_EQ(first->activations, 1);
    EXPECT_THAT(Stack(), ElementsAre("FirstWindow"));
    Frames(29); // 0.483 s: still hiding, still drawn
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(dialog->gameObject().ActiveSelf());
    Frames(1); // 0.5 s
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());
}

TEST_F(WindowManagerTest, DialogPopUpAnimatesOpacityAndScale) {
    auto* dialog = WindowManager::Show<TestDialog>();
    auto* backdrop = dialog->gameObject().FindChild("Background")->GetComponent<CanvasGroup>();
    auto& popup = dialog->gameObject().FindChild("Popup")->transform();
    // No frame has run yet, so Show itself must have set the start state: a clear backdrop and a
    // popup at half size in x and y.
    EXPECT_EQ(backdrop->Alpha(), 0);
    EXPECT_EQ(popup.LocalScale(), (Vector3{0.5f, 0.5f, 1}));
    Frames(42);
    EXPECT_FLOAT_EQ(backdrop->Alpha(), 1);
    EXPECT_NEAR(popup.LocalScale().x, 1, 1e-4);
}

TEST_F(WindowManagerTest, ReusesAClosedWindowAndCreatesAFreshOneAfterDelete) {
    auto* first = WindowManager::Show<FirstWindow>();
    // The last argument decides what becomes of the object: false keeps it, and the next Show
    // returns the same pointer; true destroys it.
    WindowManager::CloseMe(first, {}, false);
    EXPECT_EQ(WindowManager::Show<FirstWindow>(), first);

    // After the delete the raw pointer dangles and must not be used; the Ref turns empty instead
    // and can still be asked.
    Ref<FirstWindow> old(first);
    WindowManager::CloseMe(first, {}, true);
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(manager->CreatedWindows().empty());
    // Not compared with first, because a new object may be given the freed address.
    auto* fresh = WindowManager::Show<FirstWindow>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(manager->CreatedWindows().size(), 1u);
    EXPECT_TRUE(fresh->gameObject().ActiveSelf());
}

TEST_F(WindowManagerTest, BackGoesToTheTopWindowAndReShowingMakesItTheTop) {
    Input::PressBack();
    Frames(1); // nothing open: nothing happens
    auto* first = WindowManager::Show<FirstWindow>();
    auto* second = WindowManager::Show<SecondWindow>();
    Input::PressBack();
    Frames(1);
    EXPECT_EQ(second->backs, 1);
    EXPECT_EQ(first->backs, 0);

    // Showing an open window moves it to the top instead of adding it twice. Its sibling index
    // follows: 1 is the last of two.
    WindowManager::Show<FirstWindow>();
    EXPECT_THAT(Stack(), ElementsAre("SecondWindow", "FirstWindow"));
    EXPECT_EQ(first->gameObject().SiblingIndex(), 1u);
    Input::PressBack();
    // Two frames pass after one press, and the count of 1 shows that the press is not delivered
    // again in the second.
    Frames(2);
    EXPECT_EQ(first->backs, 1);
    EXPECT_EQ(second->backs, 1);
}

TEST_F(WindowManagerTest, ClosingAWindowThatIsNotOpenStillActivatesTheTop) {
    auto* first = WindowManager::Show<FirstWindow>();
    auto* second = WindowManager::Show<SecondWindow>();
    WindowManager::CloseMe(second);
    // This call finds nothing to take off the stack but activates the top all the same, so the
    // first window counts 1 + 1 = 2.
    WindowManager::CloseMe(second);
    EXPECT_EQ(first->activations, 2);
    EXPECT_THAT(Stack(), ElementsAre("FirstWindow"));
}

TEST_F(WindowManagerTest, OpeningTellsTheAdPlacementsWhetherABannerMayShow) {
    WindowManager::Show<FirstWindow>();
    auto* second = WindowManager::Show<SecondWindow>();
    // One wish per opening, in order: false from the first window, true from the second.
    EXPECT_THAT(banner->states, ElementsAre(false, true));
    // Back on top, the first window's own wish counts again.
    WindowManager::CloseMe(second);
    EXPECT_THAT(banner->states, ElementsAre(false, true, false));
}

TEST_F(WindowManagerTest, ReopeningADialogWhileItHidesKeepsItOpen) {
    auto* dialog = WindowManager::Show<TestDialog>();
    Frames(42);
    int closed = 0;
    WindowManager::CloseMe(dialog, [&] { ++closed; });
    // With 10 of the 30 hide frames gone, Show meets a dialog that is still hiding. The next 60
    // frames outlast the other 20, so a hide that was not cancelled would have switched the dialog
    // off and run the callback.
    Frames(10);
    WindowManager::Show<TestDialog>();
    Frames(60);
    EXPECT_TRUE(dialog->gameObject().ActiveSelf());
    EXPECT_EQ(closed, 0);
}

TEST_F(WindowManagerTest, TheSplashStaysOutsideTheStack) {
    // Opened and closed once to get a created but inactive window to hand over as the splash.
    auto* splash = WindowManager::Show<ThirdWindow>();
    WindowManager::CloseMe(splash);
    manager->SetSplashWindow(splash);
    WindowManager::ShowSplashWindow();
    EXPECT_TRUE(splash->gameObject().ActiveSelf());
    EXPECT_TRUE(manager->OpenedWindows().empty());
    WindowManager::HideSplashWindow();
    EXPECT_FALSE(splash->gameObject().ActiveSelf());
}

TEST_F(WindowManagerTest, LoadingDialogClosesOnBackAndOnItsButton) {
    int closes = 0;
    auto* loading = WindowManager::Show<LoadingDialog>();
    loading->Init([&] { ++closes; });
    Frames(42);
    Input::PressBack();
    Frames(1);
    // The callback runs and the stack empties one frame after the press; only the object stays
    // active until the hide is over.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(manager->OpenedWindows().empty());
    Frames(30);
    EXPECT_FALSE(loading->gameObject().ActiveSelf());

    // Init is not called again, so the second count also shows that the reused dialog keeps its
    // callback.
    WindowManager::Show<LoadingDialog>();
    Frames(42);
    const Rect button = loading->gameObject().FindChild("_closeButton")->transform().ScreenRect();
    Input::Tap(button.Center());
    Frames(1);
    EXPECT_EQ(closes, 2);
}
} // namespace
