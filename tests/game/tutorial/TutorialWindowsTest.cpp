/*
 * Runs the tutorial and how-to-play windows through the real WindowManager and checks what happens
 * around the gameplay: opening, layout, leaving, winning and closing. The fixture sets the flow
 * and the ad placements and registers the window templates before each test; both doubles answer
 * their callbacks at once, so nothing waits for a screen or an ad. Most of the tutorial tests open
 * a 3 x 3 level with one word, while the layout test uses a 4 x 4 level to visit every guided
 * message. Destruction is observed through Engine::Ref and the window stack.
 */
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "framework/Ads/IAdPlacements.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/GameplayStrategy/DefaultGameplayEnvironment.h"
#include "framework/Windows/Menu/HowToPlayWindow.h"
#include "framework/Windows/WindowManager.h"
#include "game/Templates/GameWindow/GameWindowTemplates.h"
#include "game/Templates/Tutorial/TutorialTemplates.h"
#include "game/Templates/WinWindow/WinWindowTemplates.h"
#include "game/Tutorial/QuadrixHowToPlayWindow.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialQuadrixGameWindow.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/WinWindow/IGameFlow.h"
#include "game/Windows/WinWindow/QuadrixWinWindow.h"
#include "tests/support/TempStore.h"
#include "tests/support/WindowSceneFixture.h"

namespace Quadrix {
namespace {

using VxCore::Windows::WindowManager;

// Counts requests for the main window and reports it as opened immediately. The level index starts
// at 1, which skips the guided steps; a test that needs them sets it to 0 first.
class Flow final : public IGameFlow {
public:
    std::int32_t GetCurrentLangLevelIndex() override { return levelIndex; }
    void StartLevel() override {}
    void StartTutor() override {}
    void ShowMainWindow(std::function<void()> openCallback) override {
        ++mainWindow;
        if (openCallback) openCallback();
    }
    VxCore::Gifts::GiftManager* GiftManager() override { return nullptr; }
    std::int32_t levelIndex = 1;
    int mainWindow = 0;
};

// Records the interstitials asked for; none is ever shown.
class AdsSpy final : public VxCore::Ads::IAdPlacements {
public:
    void SetRemoteParameters(int, int, const std::string&) override {}
    void ShowInterstitialIfAllowed(VxCore::Ads::InterstitialPlacement placement,
                                   std::function<void()> closeCallback) override {
        // The callback runs although nothing was shown, so code that continues after an ad is not
        // held up.
        interstitials.push_back(placement);
        if (closeCallback) closeCallback();
    }
    void ShowRewardedVideo(VxCore::Ads::RewardedVideoPlacement, std::function<void()>,
                           std::function<void(bool)> closeCallback) override {
        if (closeCallback) closeCallback(false);
    }
    bool RewardedVideoAvailable() override { return false; }
    void UpdateBannerState(bool) override {}
    std::vector<VxCore::Ads::InterstitialPlacement> interstitials;
};

class TutorialWindowsTest : public WindowSceneFixture {
protected:
    void SetUp() override {
        IGameFlow::SetCurrent(flow);
        VxCore::Ads::VxAdsManager::SetPlacements(ads);
        RegisterGameWindowTemplates();
        RegisterWinWindowTemplates();
        RegisterTutorialTemplates();
    }
    void TearDown() override {
        VxCore::Ads::VxAdsManager::SetPlacements(nullptr);
        IGameFlow::SetCurrent(nullptr);
    }
    // A 3 x 3 level with the one word ABC along the top row.
    TutorialQuadrixGameWindow& OpenTutorial() {
        auto* window = WindowManager::Show<TutorialQuadrixGameWindow>(true);
        window->SetEnvironment(std::make_shared<VxCore::GameplayStrategy::DefaultGameplayEnvironment>());
        // The environment is set before Init, because Init already starts the tutorial. The level
        // index goes in here, so a test has to change flow->levelIndex before calling
        // OpenTutorial.
        window->Init(flow->levelIndex, QuadrixLevelInfo("L", "ABCDEFGHI", 3, {{0, 1, 2}}), nullptr);
        Frames(2);
        return *window;
    }
    void Tap(Engine::GameObject& object) {
        Engine::Input::Tap(object.transform().ScreenRect().Center());
        Frames(1);
    }
    TempStore store;
    std::shared_ptr<Flow> flow = std::make_shared<Flow>();
    std::shared_ptr<AdsSpy> ads = std::make_shared<AdsSpy>();
};

TEST_F(TutorialWindowsTest, InitStartsTheTutorialOfTheLevel) {
    flow->levelIndex = 0;
    auto& window = OpenTutorial();
    auto* controller = window.gameObject().GetComponentInChildren<TutorialController>();
    EXPECT_TRUE(window.gameObject().FindChild("_tutorialQuadrixInfoPage")->ActiveSelf());
    EXPECT_EQ(controller->TutorialStep(), 0);
}

// Compares strictly, so rectangles that only share an edge do not overlap: with a from 0 to 10 and
// b starting at 10, the test 10 < 10 fails. Both axes have to intersect.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Level 0's shape: C begins CORE (across) and COPE (diagonal), COST is the second row.
QuadrixLevelInfo FirstLevel() {
    // Cell 0 begins only CORE and COPE. CORE is the alphabetically last of the two and also the
    // first in level order, so the guided word is in row 0.
    return QuadrixLevelInfo("L", "CORECOSTRRPDTNTE", 4, {{0, 1, 2, 3}, {0, 5, 10, 15}, {4, 5, 6, 7}});
}

// Each guided message, and the decoration shown with them, stays clear of what the player has
// to see or tap at that step and after it: the grid, the word rows and the hint button with
// its counter.
TEST_F(TutorialWindowsTest, GuidedMessagesCoverNeitherTheGridTheWordsNorTheHints) {
    flow->levelIndex = 0;
    auto* window = WindowManager::Show<TutorialQuadrixGameWindow>(true);
    window->SetEnvironment(std::make_shared<VxCore::GameplayStrategy::DefaultGameplayEnvironment>());
    window->Init(0, FirstLevel(), nullptr);
    Frames(2);
    auto& root = window->gameObject();
    auto* controller = root.GetComponentInChildren<TutorialController>();
    // Gives the info page time to finish its entrance before its button is tapped.
    Advance(1.5);
    Tap(*root.FindChild("_tutorialQuadrixInfoPage")->FindChild("_button"));
    const auto cell = [&](int i) -> Engine::GameObject& {
        return window->FieldView()->CellView(i)->gameObject();
    };
    // Checks one message together with the badge against the grid, the hints and the rows present
    // at that moment. It must run before the tap that completes the step, since that tap replaces
    // the message. A failed ASSERT leaves only this lambda and the test goes on; the trace names
    // the message concerned.
    const auto step = [&](const char* message) {
        SCOPED_TRACE(message);
        const std::vector<Engine::GameObject*> covered = {&window->FieldView()->Content()->gameObject(),
                                                          root.FindChild("_hintsView"),
                                                          root.FindChild("_counter")};
        std::vector<Engine::GameObject*> shown = {root.FindChild(message), root.FindChild("_tutorBadge")};
        for (const auto* object : shown) {
            ASSERT_NE(object, nullptr);
            // A hidden element could pass the overlap check without meaning anything, so being
            // visible is required first.
            ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
            const auto rect = object->transform().ScreenRect();
            for (const auto* other : covered)
                EXPECT_FALSE(Overlap(rect, other->transform().ScreenRect()))
                    << object->Name() << " over " << other->Name();
            // Row returns null past the last row, which ends the loop. Rows that exist but are
            // inactive cannot be covered and are skipped.
            for (std::size_t i = 0; window->WordsView()->Row(i); ++i) {
                const auto& row = window->WordsView()->Row(i)->gameObject();
                if (row.ActiveInHierarchy()) {
                    EXPECT_FALSE(Overlap(rect, row.transform().ScreenRect()))
                        << object->Name() << " over row " << i;
                }
            }
        }
    };
    step("_tutorStep1Obj");
    Tap(cell(0));
    step("_tutorStep2Obj");
    // CORE, the word that step 2 asks for; the next tap, on cell 1, is its second letter and
    // completes it.
    Tap(window->WordsView()->Row(0)->gameObject());
    step("_tutorStep3Obj");
    Tap(cell(1));
    // Time for CORE to finish and for the next word to be offered, so that the closing message is
    // measured against the rows the player will use next.
    Advance(0.9);
    ASSERT_EQ(controller->TutorialStep(), 5);
    ASSERT_NE(window->WordsView()->Row(1), nullptr) << "the second word is offered";
    step("_tutorStep4Obj");
    Tap(*root.FindChild("_tutorStep4Button"));
    ASSERT_NE(root.FindChild("_tutorBadge"), nullptr);
    EXPECT_FALSE(root.FindChild("_tutorBadge")->ActiveInHierarchy())
        << "the decoration goes with the last message";
}

TEST_F(TutorialWindowsTest, LeavingAsksForNoInterstitialAndDestroysTheWindow) {
    auto& window = OpenTutorial();
    // Turns false once the object is destroyed. After leaving, the window reference itself must
    // not be used, so the test asks this one.
    const Engine::Ref<Engine::GameObject> object(window.gameObject());
    Engine::Input::PressBack();
    Frames(2);
    EXPECT_EQ(flow->mainWindow, 1);
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_FALSE(object);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(TutorialWindowsTest, TheWinWindowTakesTheGridAndTheTutorialWindowIsDestroyed) {
    auto& window = OpenTutorial();
    const Engine::Ref<Engine::GameObject> object(window.gameObject());
    auto* field = window.FieldView();
    // ABC is the level's only word and the tap on its second cell completes it, which wins the
    // level and brings up the win window.
    Tap(field->CellView(1)->gameObject()); // ABC is selected at the start
    Advance(0.7 + 0.9 + 0.1);
    ASSERT_EQ(Stack().back(), "QuadrixWinWindow");
    auto* win = dynamic_cast<QuadrixWinWindow*>(manager->TopWindow());
    ASSERT_NE(win->GameField(), nullptr);
    // Lets the tutorial window go away. The grid is checked before and after, because it has to be
    // moved under the win window first; left in the old one it would be destroyed along with it.
    Advance(0.5);
    EXPECT_FALSE(object);
    EXPECT_EQ(Stack(), std::vector<std::string>{"QuadrixWinWindow"});
    EXPECT_NE(win->GameField(), nullptr);
    EXPECT_TRUE(win->GameField()->IsDescendantOf(win->gameObject()));
}

TEST_F(TutorialWindowsTest, HowToPlayFadesInAndItsButtonOrTheBackKeyClosesIt) {
    int opened = 0;
    // Asks for the framework's window type and expects the game's own subclass, so this also
    // covers which class the template provides.
    auto* window = WindowManager::Show<VxCore::Windows::HowToPlayWindow>(false, [&] { ++opened; });
    ASSERT_NE(dynamic_cast<QuadrixHowToPlayWindow*>(window), nullptr);
    window->Init();
    auto& group = *window->gameObject().GetComponent<Engine::CanvasGroup>();
    auto& page = *window->gameObject().FindChild("_tutorialQuadrixInfoPage");
    EXPECT_TRUE(page.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 0);
    // The opened callback belongs to the end of the fade: not yet called at 0.2 s, called exactly
    // once by 0.35 s, when the window is fully opaque.
    Advance(0.2);
    EXPECT_EQ(opened, 0);
    Advance(0.15);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    Tap(*page.FindChild("_button"));
    EXPECT_TRUE(Stack().empty());

    // The button closed the first window, so the back key needs a new one. No time is advanced
    // before the key is pressed, so closing has to work while the fade has barely begun.
    WindowManager::Show<VxCore::Windows::HowToPlayWindow>()->Init();
    Engine::Input::PressBack();
    Frames(2);
    EXPECT_TRUE(Stack().empty());
}

} // namespace
} // namespace Quadrix
