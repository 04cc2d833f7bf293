/*
 * Drives a game window built from the registered templates in a test scene, and checks what the
 * labels show, which dialogs open, what is reported and what is saved. A test calls Open, which
 * shows the window, hands it the recording environment and services and starts a small level; the
 * test then acts through taps, the back key or a pause broadcast. Time moves when the test ticks
 * or advances it, so checks on both sides of an Advance pin the timing of an animation. Results
 * are read from the live progress object, from the recorded calls and from the saved text in
 * AppData. Remote config, translator, adverts and templates are process-wide state, set up before
 * each test and cleared after it.
 */
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/AppData/AppData.h"
#include "framework/Localization/Texts.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/GameWindow/GameplayEnvironment.h"
#include "framework/Windows/WindowManager.h"
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/RemoteConfig/RemoteConfigDefaults.h"
#include "game/Templates/GameWindow/GameWindowTemplates.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "services/Cloud/RemoteConfigClient.h"
#include "tests/framework/gamewindow/ScriptedAdPlacements.h"
#include "tests/support/TempStore.h"
#include "tests/support/WindowSceneFixture.h"

#include <gmock/gmock.h>

namespace Quadrix {
namespace {
using Engine::GameObject;
using testing::ElementsAre;
using VxCore::AppData;
using VxCore::Windows::WindowManager;

// The managers' environment with the two calls that leave the level recorded instead.
class TestEnvironment : public VxCore::Windows::GameplayEnvironment {
public:
    // Being online is half of what the extra-life tests arrange; the other half is a ready video.
    // With the defaults, losing the last heart leads to LoseDialog.
    bool Online = false;
    std::vector<std::string> Log;
    bool IsOnline() override { return Online; }
    void ShowMainWindow() override { Log.push_back("MainWindow"); }
    void IncreaseLevel() override {
        Log.push_back("IncreaseLevel");
        // Finishing a level must leave no saved state behind.
        // PausingSavesALevelInPlayButNotAFinishedOne relies on this: after this call, anything
        // found in the progress was written again by the window.
        AppData::SetCurrentLevelProgress(std::nullopt);
    }
};

// Turns each report into one short string, so an exact match on Events checks the order, the
// attempt number and that nothing else was sent.
class RecordingServices : public IQuadrixGameplayServices {
public:
    std::vector<std::string> Events;
    void SendGameStart(std::int32_t attempts, bool newGame) override {
        // Init without a saved level gives "start 1"; Init with one saved on its first attempt
        // gives "continue 1".
        Events.push_back((newGame ? "start " : "continue ") + std::to_string(attempts));
    }
    void SendGameFinish(std::int32_t attempts) override {
        Events.push_back("finish " + std::to_string(attempts));
    }
    void SendGameFailed(std::int32_t attempts) override {
        Events.push_back("fail " + std::to_string(attempts));
    }
    void SendGameExit(std::int32_t attempts) override {
        Events.push_back("exit " + std::to_string(attempts));
    }
    // Counted apart from Events, so a hint does not disturb the sequences that tests match
    // exactly.
    void SendHintUsed() override { ++HintsUsed; }
    int HintsUsed = 0;
    // The grid copy is dropped, which destroys it.
    void ShowWinWindow(GridCopy, std::shared_ptr<QuadrixGameplayProgressData>,
                       std::function<void()>) override {
        // The callback is dropped uncalled too, so a won level goes no further than this entry.
        Events.push_back("win window");
    }
};

// Makes letters that tell their own cell: Letters(25) runs from A to Y, so in a grid 5 wide cell 5
// is F, the first of the second row. Past 26 the alphabet starts again, and Letters(27) ends in
// "ZA".
std::string Letters(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('A' + i % 26);
    return s;
}

class QuadrixGameWindowTest : public WindowSceneFixture {
protected:
    void SetUp() override {
        // Old state is dropped first, then a ready client becomes the default, and then Init loads
        // the built-in values. The stock of 5 hints and the reward of 1 expected below come from
        // those values.
        VxCore::RemoteConfigManager::Reset();
        auto client = std::make_unique<Services::Cloud::RemoteConfigClient>([](auto) {});
        client->SetReady(true);
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(std::move(client));
        VxCore::RemoteConfigManager::Init(RemoteConfigDefaults::ValuesByName());
        VxCore::Ads::VxAdsManager::SetPlacements(ads);
        // Just "level" gets a text with a placeholder; other keys come back unchanged.
        VxCore::Localization::Texts::SetTranslator(
            [](const std::string& key) { return key == "level" ? std::string("Level {0}") : key; });
        RegisterGameWindowTemplates();
        Frames(3);
    }
    // These registrations outlive the fixture object, so without this the next test would begin
    // with this one's adverts, translator, config and templates.
    void TearDown() override {
        VxCore::Localization::Texts::SetTranslator(nullptr);
        VxCore::Ads::VxAdsManager::SetPlacements(nullptr);
        VxCore::RemoteConfigManager::Reset();
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(nullptr);
        Engine::Resources::Clear();
    }

    // A 5 x 5 level with ABCDE along the top row and YX in the bottom-right corner.
    QuadrixGameWindow& Open(std::int32_t levelIndex = 0, const QuadrixLevelData* saved = nullptr,
                            std::vector<std::vector<std::int32_t>> words = {{0, 1, 2, 3, 4}, {24, 23}}) {
        // Words are lists of cell indices in reading order: {24, 23} is Y then X, read from right
        // to left.
        info = QuadrixLevelInfo("L", Letters(25), 5, std::move(words));
        info.Normalize("L");
        window = WindowManager::Show<QuadrixGameWindow>();
        EXPECT_NE(window, nullptr);
        // Both must be in place before Init, which reports the start of the level to the services
        // before it returns.
        window->SetEnvironment(environment);
        window->SetServices(services);
        window->Init(levelIndex, info, saved);
        Frames(3); // the grid waits for the layout pass
        return *window;
    }
    // Fetched anew at each call, so after a restart it gives the data of the new attempt. Open
    // must have run first.
    QuadrixGameplayProgressData& Progress() { return *window->Gameplay()->ProgressData(); }

    // A tap at the centre of the object through the normal tap routing.
    void TapAt(const GameObject& object) {
        // The tap is aimed at a point on the screen, not at the object, so whatever lies on top at
        // that point can take it, as it would for a player.
        const auto rect = object.transform().ScreenRect();
        Engine::Input::Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        runtime.Tick();
    }
    void Tap(const std::string& name) {
        // The search begins at the scene root, so an open dialog's parts are found as well as the
        // window's. The ASSERT leaves just this helper when the name is missing; the test is
        // marked as failed, but its body carries on.
        GameObject* object = scene.Root().FindChild(name);
        ASSERT_NE(object, nullptr) << name;
        TapAt(*object);
    }
    void TapCell(int index) { TapAt(window->FieldView()->CellView(index)->gameObject()); }
    void Back() {
        Engine::Input::PressBack();
        runtime.Tick();
    }
    // The name must exist in the scene, because the result is dereferenced without the check that
    // Tap makes.
    const GameObject& Find(const std::string& name) const { return *scene.Root().FindChild(name); }
    std::string TextOf(const std::string& name) const {
        return Find(name).GetComponent<Engine::Text>()->GetText();
    }
    // Three wrong taps on the down line of ABCDE.
    void LoseAllHearts() {
        // A level starts with 3 hearts, so the third tap takes the last one. The half second after
        // each tap carries the heart animation past its middle at 0.2 s, where the label changes.
        for (int i = 0; i < 3; ++i) {
            TapCell(5);
            Advance(0.5);
        }
    }

    TempStore store;
    std::shared_ptr<VxCore::Ads::Testing::ScriptedAdPlacements> ads =
        std::make_shared<VxCore::Ads::Testing::ScriptedAdPlacements>();
    // Shared with the window, so the test keeps its own handle for changing the answers and
    // reading the record.
    std::shared_ptr<TestEnvironment> environment = std::make_shared<TestEnvironment>();
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    // Kept after Open so that a test can call Init again with the same level.
    QuadrixLevelInfo info;
    // Not owned here; null until Open has run.
    QuadrixGameWindow* window = nullptr;
};

// The harness taps these by name.
TEST_F(QuadrixGameWindowTest, TemplatesNameTheirPartsAfterTheFields) {
    // Tap, Find and TextOf look parts up by these strings, so renaming a part in a template breaks
    // the other tests as well. The check runs on the registered prototypes, with no window open.
    const std::vector<std::pair<std::string, std::vector<std::string>>> templates = {
        {"QuadrixGameWindow",
         {"_closeButton", "_levelLabel", "_livesView", "_hintsView", "_fieldView", "_wordsView",
          "_levelComplexityIndicator", "_winButton", "_winStepButton", "_flyingHint", "_livesCounter",
          "_hintsCounter", "_adsIcon"}},
        {"ExtraLifeDialog", {"_flyingHeart", "_getLifeButton", "_restartButton", "_closeButton"}},
        {"LoseDialog", {"_restartButton", "_homeButton"}}};
    for (const auto& [name, parts] : templates) {
        const GameObject* prototype = Engine::Resources::Load(name);
        ASSERT_NE(prototype, nullptr) << name;
        for (const auto& part : parts)
            EXPECT_NE(prototype->FindChild(part), nullptr) << name << " " << part;
    }
}

TEST_F(QuadrixGameWindowTest, LevelLineShowsTheLevelNumberFromOne) {
    Open(0);
    EXPECT_EQ(TextOf("_levelLabel"), "Level 1");
    // A second Init on the open window must replace the label. The index counts from zero, so 41
    // reads as 42.
    window->Init(41, info, nullptr);
    EXPECT_EQ(TextOf("_levelLabel"), "Level 42");
}

TEST_F(QuadrixGameWindowTest, StartsTheLevelWithFullHeartsAndTheHintStock) {
    Open();
    EXPECT_EQ(TextOf("_livesCounter"), "3");
    const int stock = 5; // count_hint's built-in value
    EXPECT_EQ(AppData::Hints(), stock);
    EXPECT_EQ(TextOf("_hintsCounter"), std::to_string(stock));
    EXPECT_THAT(services->Events, ElementsAre("start 1"));
    // The word listed first in the level is the current one at the start.
    EXPECT_EQ(Progress().CurrentWordData->Word, "ABCDE");
}

TEST_F(QuadrixGameWindowTest, EmptyStockOffersAVideoOnceOneIsReady) {
    // Set before Open, so the level begins with no hint to spend and, with VideoReady still false,
    // no video to offer: the button is dead and the counter hidden.
    AppData::SetHints(0);
    Open();
    const auto& button = *Find("_hintsView").FindChild("_content")->GetComponent<Engine::Button>();
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(Find("_counter").GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(Find("_adsIcon").ActiveSelf());

    // Nothing announces the change to the window; it has to notice the ready video by itself while
    // the next second passes.
    ads->VideoReady = true;
    Advance(1.0);
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(Find("_adsIcon").ActiveSelf());
    EXPECT_EQ(TextOf("_hintsCounter"), "+1");

    // With an empty stock the tap asks for a video instead of revealing a letter. The hint is
    // credited when the video finishes with a reward.
    Tap("_hintsView");
    EXPECT_THAT(ads->Calls, ElementsAre("video more_hint"));
    ads->FinishVideo(true);
    const int reward = 1; // count_hint_for_reward's built-in value
    EXPECT_EQ(AppData::Hints(), reward);
    EXPECT_EQ(TextOf("_hintsCounter"), std::to_string(reward));
    EXPECT_FALSE(Find("_adsIcon").ActiveSelf());
    // The label holds the new number straight away, but the counter becomes visible later, so its
    // alpha is checked after a wait.
    Advance(1.2);
    EXPECT_EQ(Find("_counter").GetComponent<Engine::CanvasGroup>()->Alpha(), 1)
        << "shown again by the animation";
}

TEST_F(QuadrixGameWindowTest, HintFromTheStockRevealsALetter) {
    AppData::SetHints(2);
    Open();
    Tap("_hintsView");
    // One tap moves two numbers: the stock kept in AppData goes from 2 to 1, and the hints used in
    // this level from 0 to 1.
    EXPECT_EQ(AppData::Hints(), 1);
    EXPECT_EQ(TextOf("_hintsCounter"), "1");
    EXPECT_EQ(Progress().UsedHints, 1);
}

TEST_F(QuadrixGameWindowTest, WrongTapCostsAHeartShownAtTheAnimationsMiddle) {
    Open();
    TapCell(5);
    // The data changes at once and the label follows later, so for 0.2 s the progress says 2 while
    // the screen still says 3.
    EXPECT_EQ(Progress().Hearts, 2);
    EXPECT_EQ(TextOf("_livesCounter"), "3") << "changes 0.2 s into the animation";
    Advance(0.2);
    EXPECT_EQ(TextOf("_livesCounter"), "2");
}

TEST_F(QuadrixGameWindowTest, LoseDialogBackKeyGoesHomeWithANewAttemptSaved) {
    Open();
    LoseAllHearts();
    EXPECT_THAT(Stack(), ElementsAre("QuadrixGameWindow", "LoseDialog"));
    EXPECT_THAT(services->Events, ElementsAre("start 1", "fail 1"));
    // Leaving after a loss must not save a dead level: what is stored is attempt 2 with 3 hearts,
    // ready to be played on return.
    Back();
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial home"));
    EXPECT_THAT(environment->Log, ElementsAre("MainWindow"));
    QuadrixLevelData saved;
    ASSERT_TRUE(saved.Parse(AppData::CurrentLevelProgress()));
    EXPECT_EQ(saved.AttemptsCount(), 2);
    EXPECT_EQ(saved.Hearts(), 3);
}

TEST_F(QuadrixGameWindowTest, LoseDialogRestartStartsTheNextAttemptOnTheSameWindow) {
    Open();
    LoseAllHearts();
    Tap("_restartButton");
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial game_start"));
    // The progress is read through the same window pointer, so the new attempt runs without the
    // window being opened again.
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(TextOf("_livesCounter"), "3");
    EXPECT_THAT(services->Events, ElementsAre("start 1", "fail 1", "start 2"));
}

TEST_F(QuadrixGameWindowTest, ExtraLifeBackKeyRestarts) {
    environment->Online = true;
    ads->VideoReady = true;
    Open();
    LoseAllHearts();
    EXPECT_THAT(Stack(), ElementsAre("QuadrixGameWindow", "ExtraLifeDialog"));
    // The same key goes home from LoseDialog, but here it starts attempt 2 with 3 hearts, so the
    // advert asked for is the one for a game start.
    Back();
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial game_start"));
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_THAT(services->Events, ElementsAre("start 1", "fail 1", "start 2"));
}

TEST_F(QuadrixGameWindowTest, ExtraLifeVideoWithoutRewardKeepsTheDialogThenARewardFliesAHeartIn) {
    environment->Online = true;
    ads->VideoReady = true;
    Open();
    LoseAllHearts();
    Advance(0.7);
    Tap("_getLifeButton");
    // A video that ends without a reward changes nothing: the hearts stay at 0 and the button can
    // be used again.
    ads->FinishVideo(false);
    Advance(1);
    EXPECT_THAT(Stack(), ElementsAre("QuadrixGameWindow", "ExtraLifeDialog"));
    EXPECT_EQ(Progress().Hearts, 0);

    Tap("_getLifeButton");
    ads->FinishVideo(true);
    EXPECT_EQ(Progress().Hearts, 1);
    EXPECT_EQ(Progress().UsedExtraHearts, 1);
    EXPECT_THAT(Stack(), ElementsAre("QuadrixGameWindow"));
    auto* flying = Find("_livesView").GetComponentInChildren<VxCore::Windows::FlyingHeart>(true);
    ASSERT_NE(flying, nullptr) << "a copy of the dialog's heart flies to the counter";
    // The progress already has its heart, but the label waits for the flying copy to land: 0.05 +
    // 0.98 + 0.15 = 1.18 s. By 0.2 s later the copy must be gone.
    EXPECT_EQ(TextOf("_livesCounter"), "0");
    Advance(0.05 + 0.98 + 0.15);
    EXPECT_EQ(TextOf("_livesCounter"), "1");
    Advance(0.2);
    EXPECT_EQ(Find("_livesView").GetComponentInChildren<VxCore::Windows::FlyingHeart>(true), nullptr);
}

TEST_F(QuadrixGameWindowTest, CloseButtonSavesAndGoesHomeAfterTheInterstitial) {
    Open();
    TapCell(5);
    Tap("_closeButton");
    EXPECT_THAT(services->Events, ElementsAre("start 1", "exit 1"));
    EXPECT_THAT(ads->Calls, ElementsAre("interstitial home"));
    EXPECT_THAT(environment->Log, ElementsAre("MainWindow"));
    QuadrixLevelData saved;
    ASSERT_TRUE(saved.Parse(AppData::CurrentLevelProgress()));
    // The heart lost to the wrong tap stays lost in the save, so leaving a level does not win
    // hearts back.
    EXPECT_EQ(saved.Hearts(), 2);
}

TEST_F(QuadrixGameWindowTest, BackKeyLeavesTheLevelLikeTheCloseButton) {
    Open();
    Back();
    EXPECT_THAT(services->Events, ElementsAre("start 1", "exit 1"));
    EXPECT_THAT(environment->Log, ElementsAre("MainWindow"));
}

TEST_F(QuadrixGameWindowTest, PausingSavesALevelInPlayButNotAFinishedOne) {
    // The one word is AB, and tapping cell 1 alone finishes it, so a single tap ends the level.
    Open(0, nullptr, {{0, 1}});
    scene.BroadcastApplicationPause(true);
    EXPECT_FALSE(AppData::CurrentLevelProgress().empty());

    TapCell(1);
    Advance(0.7);
    ASSERT_TRUE(Progress().Finished);
    EXPECT_THAT(environment->Log, ElementsAre("IncreaseLevel"));
    // IncreaseLevel has just cleared the save. If the pause wrote the finished state again, the
    // next start would find the progress of a level that is over.
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationPause(false);
    EXPECT_EQ(AppData::CurrentLevelProgress(), "");
    // The win window comes after the level has been counted, so the move to the next level does
    // not depend on the player closing it.
    Advance(1);
    EXPECT_EQ(services->Events.back(), "win window");
}

TEST_F(QuadrixGameWindowTest, ResumesASavedLevelAsAContinuation) {
    Open();
    TapCell(5);
    Tap("_closeButton");
    QuadrixLevelData saved;
    ASSERT_TRUE(saved.Parse(AppData::CurrentLevelProgress()));
    // Drops the reports of the first visit, so the match below sees what the second Init sends.
    // The attempt stays at 1, because coming back is not a new try.
    services->Events.clear();
    window->Init(0, info, &saved);
    EXPECT_THAT(services->Events, ElementsAre("continue 1"));
    EXPECT_EQ(TextOf("_livesCounter"), "2");
}

// A development build shows the colour typed in the developer tools behind the board.
TEST_F(QuadrixGameWindowTest, DevelopmentBuildsShowTheDeveloperBackgroundColour) {
    // The colour and the development setting go in before the window opens, since the test checks
    // the layer without any later change.
    AppData::DevBackgroundColor = {0, 1, 0, 1};
    Engine::Settings::SetCurrent(Engine::Settings::FromText(R"({"development": true})", "test"));
    Open();
    const GameObject* layer = window->gameObject().FindChild("ColorizedBackground");
    ASSERT_NE(layer, nullptr);
    const auto* image = layer->GetComponent<Engine::Image>();
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->Color(), (Engine::Color{0, 1, 0, 1}));
    // TearDown does not touch these two globals, so the test puts them back itself.
    Engine::Settings::SetCurrent(Engine::Settings());
    AppData::DevBackgroundColor = Engine::Color::Clear();
}

} // namespace
} // namespace Quadrix
