/*
 * Drives the shared gameplay base class through a minimal game and checks hearts, hints, attempts,
 * saving and events. The fake environment stands for the rest of the application: it keeps the
 * saved text and the hint stock, logs the dialogs opened and lets a test fire their callbacks by
 * hand. Most tests start a level, fresh or from a saved line of six numbers, act on it, and then
 * compare the counters, the event list and the environment's log. The order of events matters as
 * much as their presence.
 */
#include "framework/GameplayStrategy/AGameplay.h"
#include "framework/GameplayStrategy/AGameplayProgressData.h"
#include "framework/GameplayStrategy/AGameplayType.h"
#include "framework/GameplayStrategy/ALevelData.h"
#include "framework/GameplayStrategy/ALevelInfo.h"
#include "tests/framework/gameplay/FakeGameplayEnvironment.h"

#include <gtest/gtest.h>

#include <sstream>

namespace VxCore::GameplayStrategy {
namespace {

using namespace Testing;

// A minimal game: the level is a number of cells, the saved state the counters and a cell count.
struct TestType : AGameplayType {
    std::string GameplayTypeName() const override { return "Test"; }
};

// The tests hand this over ready made, so there is no text form to read and Parse just refuses.
struct TestLevelInfo : Levels::ALevelInfo<TestType> {
    int Cells = 3;
    bool Parse(std::string_view) override { return false; }
};

struct TestLevelData : Levels::ALevelData<TestType> {
    int Cells = -1; // -1: no lists saved
    // The six numbers are attempts, hearts, used extra hearts, used hints, mistakes and cells: "2
    // 1 0 1 2 3" is the second attempt with one heart left, one hint used, two mistakes and three
    // cells. They are read into locals first, so text that breaks off early leaves the object
    // unchanged.
    bool Parse(std::string_view s) override {
        std::istringstream in{std::string(s)};
        int ac, hs, ueh, uh, ms, cells;
        if (!(in >> ac >> hs >> ueh >> uh >> ms >> cells)) return false;
        SetAttemptsCount(ac), SetHearts(hs), SetUsedExtraHearts(ueh), SetUsedHints(uh), SetMistakes(ms);
        Cells = cells;
        return true;
    }

protected:
    // Has to write the numbers in the order Parse reads them; the tests also compare this text
    // literally.
    std::string WriteJson() const override {
        std::ostringstream out;
        out << AttemptsCount() << ' ' << Hearts() << ' ' << UsedExtraHearts() << ' ' << UsedHints() << ' '
            << Mistakes() << ' ' << Cells;
        return out.str();
    }
};

struct TestProgress : AGameplayProgressData<TestType, TestLevelInfo, TestLevelData> {
    using AGameplayProgressData::AGameplayProgressData;
    int Cells = 0;
    // The base class sets up the counters for the given attempt; the game adds just its own state,
    // the cell count.
    void GenerateByLevelInfo(const TestLevelInfo& info, std::int32_t attempts) override {
        AGameplayProgressData::GenerateByLevelInfo(info, attempts);
        Cells = info.Cells;
    }
    TestLevelData Serialize() const override {
        TestLevelData data;
        WriteCounters(data);
        data.Cells = Cells;
        return data;
    }
    // A saved count of -1 fails even against the initial 0, which is how a state without lists is
    // turned down.
    bool CanRestore(const TestLevelData& data) const override { return data.Cells >= Cells; }
};

// Replaces the game-specific hooks with a record of their calls, so a test can check which ones
// the base class made and in what order.
class TestGameplay : public AGameplay<TestType, TestLevelInfo, TestLevelData, TestProgress> {
public:
    using AGameplay::AGameplay;
    std::vector<std::string> Events;
    int HintsApplied = 0, Disposed = 0;

    void HintUseInternal() override { ++HintsApplied; }
    void SendGameStartEvent(bool newGame) override {
        Events.push_back(newGame ? "start new" : "start continue");
    }
    void SendGameFinishEvent() override { Events.push_back("finish"); }
    void SendGameFailedEvent() override { Events.push_back("failed"); }
    void SendHintUsedEvent() override { Events.push_back("hint"); }
    void SendGameExitEvent() override { Events.push_back("exit"); }
    void Dispose() override { ++Disposed; }
};

class AGameplayTest : public testing::Test {
protected:
    std::shared_ptr<FakeGameplayEnvironment> env = std::make_shared<FakeGameplayEnvironment>();
    FakeLivesView lives;
    FakeHintsView hints;
    // Declared after the environment it is built with and after the two views it gets pointers to,
    // so it is destroyed before them.
    TestGameplay gameplay{env};
    TestLevelInfo level;

    // Without saved text the level starts with no earlier state. The parsed data is a local, so
    // nothing may hold on to its address once Init has returned.
    void Start(const char* saved = nullptr) {
        if (!saved) return gameplay.Init(level, nullptr, &lives, &hints, false);
        TestLevelData data;
        ASSERT_TRUE(data.Parse(saved));
        gameplay.Init(level, &data, &lives, &hints, false);
    }
    TestProgress& Progress() { return *gameplay.ProgressData(); }
    TestLevelData Saved() {
        TestLevelData data;
        EXPECT_TRUE(data.Parse(env->CurrentLevelProgress()));
        return data;
    }
};

TEST_F(AGameplayTest, FirstStartIsANewGameWithFullHearts) {
    Start();
    // Three hearts are the default when the remote values hold no count_lives.
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_EQ(Progress().AttemptsCount, 1);
    EXPECT_EQ(lives.Shown, 3);
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start new"}));
    EXPECT_EQ(env->CurrentLevelProgress(), "") << "starting does not save";
    EXPECT_EQ(env->Hints(), 5) << "an absent stock becomes count_hint";
    EXPECT_EQ(hints.Shown, 5);
}

TEST_F(AGameplayTest, ResumeKeepsTheSavedAttempt) {
    Start("2 1 0 1 2 3");
    EXPECT_EQ(Progress().Hearts, 1);
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(Progress().Mistakes, 2);
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start continue"}));
}

// The save holds attempt 2 with no hearts. It becomes attempt 3 with the 4 hearts from count_lives
// and cleared counters, written at once as "3 4 0 0 0 3", whereas a first start saves nothing.
TEST_F(AGameplayTest, ResumeWithNoHeartsStartsTheNextAttemptAndSaves) {
    env->RemoteInts["count_lives"] = 4;
    Start("2 0 1 1 3 3");
    EXPECT_EQ(Progress().AttemptsCount, 3);
    EXPECT_EQ(Progress().Hearts, 4);
    EXPECT_EQ(Progress().Mistakes, 0);
    EXPECT_EQ(env->CurrentLevelProgress(), "3 4 0 0 0 3");
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start new"}));
}

// The -1 cells make CanRestore refuse, so the saved attempt number is dropped as well: the count
// starts at 1, not at 2 or 3.
TEST_F(AGameplayTest, SavedStateThatDoesNotFitStartsAfresh) {
    Start("2 2 0 1 1 -1");
    EXPECT_EQ(Progress().AttemptsCount, 1);
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start new"}));
}

TEST_F(AGameplayTest, MistakeCostsAHeartAndDoesNotSave) {
    Start();
    gameplay.SpendHeart();
    EXPECT_EQ(Progress().Hearts, 2);
    EXPECT_EQ(Progress().Mistakes, 1);
    EXPECT_EQ(lives.SpendAnimations, 1);
    EXPECT_EQ(lives.Shown, 2);
    EXPECT_TRUE(env->Log.empty());
    EXPECT_EQ(env->CurrentLevelProgress(), "");
}

// Three mistakes use up the three hearts. Closing the dialog goes to the main window and saves
// attempt 2 with full hearts, so the player doesn't come back to a lost state.
TEST_F(AGameplayTest, LastHeartOfflineLosesAndHomeSavesTheNextAttempt) {
    env->VideoAvailable = true; // a video alone is not enough while offline
    Start();
    for (int i = 0; i < 3; ++i)
        gameplay.SpendHeart();
    EXPECT_EQ(env->Log, (std::vector<std::string>{"LoseDialog"}));
    EXPECT_EQ(gameplay.Events.back(), "failed");
    env->Close();
    EXPECT_EQ(env->Log.back(), "MainWindow");
    EXPECT_EQ(env->CurrentLevelProgress(), "2 3 0 0 0 3");
    EXPECT_EQ(gameplay.Disposed, 1);
}

// One heart is left, so a single mistake loses attempt 4. Restart carries on in the same gameplay
// object with attempt 5.
TEST_F(AGameplayTest, LoseDialogRestartBeginsTheNextAttemptInPlace) {
    Start("4 1 0 0 2 3");
    gameplay.SpendHeart();
    env->Restart();
    EXPECT_EQ(Progress().AttemptsCount, 5);
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_EQ(lives.Shown, 3);
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start continue", "failed", "start new"}));
}

TEST_F(AGameplayTest, ExtraLifeWhenOnlineWithAVideo) {
    env->VideoAvailable = true;
    env->Online = true;
    Start("1 1 0 0 0 3");
    gameplay.SpendHeart();
    ASSERT_EQ(env->Log, (std::vector<std::string>{"ExtraLifeDialog"}));
    EXPECT_EQ(gameplay.Events.back(), "start continue") << "no failure while a second chance is offered";
    // The dialog reports in two steps: GetLife gives the heart and counts it as used, and the add
    // animation is expected once the dialog has closed.
    env->GetLife();
    EXPECT_EQ(Progress().Hearts, 1);
    EXPECT_EQ(Progress().UsedExtraHearts, 1);
    env->ClosedAfterGettingLife(nullptr);
    EXPECT_EQ(lives.AddAnimations, 1);
    EXPECT_EQ(lives.Shown, 1);
}

// The failure event was held back while the extra life was on offer; choosing restart sends it,
// ahead of the new start.
TEST_F(AGameplayTest, ExtraLifeRestartReportsFailureAndStartsTheNextAttempt) {
    env->VideoAvailable = true;
    env->Online = true;
    Start("1 1 0 0 0 3");
    gameplay.SpendHeart();
    env->Restart();
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(gameplay.Events, (std::vector<std::string>{"start continue", "failed", "start new"}));
}

TEST_F(AGameplayTest, HintFromStockThenNothingWithoutAVideo) {
    env->SetHints(1);
    Start();
    hints.Click();
    EXPECT_EQ(gameplay.HintsApplied, 1);
    EXPECT_EQ(env->Hints(), 0);
    EXPECT_EQ(Progress().UsedHints, 1);
    EXPECT_EQ(hints.Shown, 0);
    // The stock is now 0 and no video is available, so this click must neither apply a hint nor
    // open anything.
    hints.Click();
    EXPECT_EQ(gameplay.HintsApplied, 1);
    EXPECT_EQ(Progress().UsedHints, 1);
    EXPECT_TRUE(env->Log.empty());
}

TEST_F(AGameplayTest, HintWithEmptyStockOffersAVideoThatAddsHints) {
    env->SetHints(0);
    env->VideoAvailable = true;
    Start();
    // A value the game would never show, so any refresh of the view before the reward becomes
    // visible.
    hints.Shown = -1;
    gameplay.HintClickHandler();
    EXPECT_EQ(env->Log, (std::vector<std::string>{"video more_hint"}));
    EXPECT_EQ(hints.Shown, -1) << "the view is not refreshed before the reward";
    env->RewardCallback();
    EXPECT_EQ(env->Hints(), 1);
    EXPECT_EQ(hints.Shown, 1);
    EXPECT_EQ(hints.AddAnimations, (std::vector<std::int32_t>{1}));
    // The reward only fills the stock; the player has to click again to use the hint.
    EXPECT_EQ(gameplay.HintsApplied, 0);
}

TEST_F(AGameplayTest, FinishedLevelIgnoresHintsAndIsNotSaved) {
    Start();
    // Saves first, so that the empty text after the win proves it was cleared and not just never
    // written.
    gameplay.SaveProgress();
    gameplay.DevWin();
    EXPECT_EQ(env->Log, (std::vector<std::string>{"IncreaseLevel"}));
    EXPECT_EQ(env->CurrentLevelProgress(), "");
    hints.Click();
    EXPECT_EQ(gameplay.HintsApplied, 0);
    gameplay.SaveProgressOnApplicationPause();
    gameplay.Exit();
    EXPECT_EQ(env->CurrentLevelProgress(), "") << "leaving a finished level keeps the cleared state";
    EXPECT_EQ(gameplay.Events.back(), "exit");
}

TEST_F(AGameplayTest, ExitAndPauseSave) {
    Start();
    gameplay.SpendHeart();
    gameplay.SaveProgressOnApplicationPause();
    // Still attempt 1, with two hearts left, one mistake and three cells.
    EXPECT_EQ(env->CurrentLevelProgress(), "1 2 0 0 1 3");
    gameplay.Exit();
    EXPECT_EQ(gameplay.Events.back(), "exit");
    EXPECT_EQ(gameplay.Disposed, 1);
}

// The text fails at its first number, so no saved state can be read. The attempt running in memory
// still counts, which makes the new one attempt 2.
TEST_F(AGameplayTest, ReinitWithUnreadableSaveStartsANewAttempt) {
    Start();
    env->SetCurrentLevelProgress("garbage");
    gameplay.Reinit();
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(gameplay.Events.back(), "start new");
}

TEST_F(AGameplayTest, DialogCallbacksAfterTheGameplayIsGoneDoNothing) {
    auto doomed = std::make_unique<TestGameplay>(env);
    doomed->Init(level, nullptr, &lives, &hints, false);
    for (int i = 0; i < 3; ++i)
        doomed->SpendHeart();
    // The environment still holds the lose dialog's callbacks after the gameplay is destroyed.
    // They have to notice this and do nothing: an entry such as MainWindow in the log would mean
    // one of them had still acted.
    doomed.reset();
    env->Restart();
    env->Close();
    EXPECT_EQ(env->Log, (std::vector<std::string>{"LoseDialog"}));
}

} // namespace
} // namespace VxCore::GameplayStrategy
