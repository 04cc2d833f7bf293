/*
 * Drives GiftManager with JSON stage lists and the total level counter, then checks the stage kept
 * in AppData, the bar's progress and the stock of hints. Asking for progress computes a stage when
 * none is usable, and collecting adds its award and moves on to the next one. Stages and hints
 * live in the preferences store the fixture installs, so a second manager picks up where the first
 * stopped. Stage data reads as start level, finish level, a value that is 0 throughout these
 * tests, award count and hidden flag.
 */
#include "framework/Gifts/GiftManager.h"
#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/AppData.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using VxCore::AppData;
using VxCore::GiftStageData;
using VxCore::Gifts::GiftConfig;
using VxCore::Gifts::GiftManager;

namespace {

// Here "l" is the first milestone, "p" the distance between repeats and "c" the award. The first
// entry gives 2 at levels 4, 14, 24 and the second gives 5 at 9, 19, 29, so after the first four
// levels the two alternate every five levels.
const std::string DefaultConfig = R"({"stages":[{"l":4,"p":10,"t":0,"c":2},{"l":9,"p":10,"t":0,"c":5}]})";
using Progress = std::pair<int, int>;

// Gives each test an empty preferences file of its own and records the log, so that warnings and
// errors can be counted. No stage configuration is loaded here; a test has to call SetConfig
// before a bar can appear.
class GiftManagerTest : public ::testing::Test {
protected:
    TempDir temp;
    // Initialised from temp, so it must stay declared after it.
    std::filesystem::path dir = temp.Path();
    std::unique_ptr<Engine::Prefs> store;
    GiftManager gifts;
    std::vector<std::pair<Engine::Log::Level, std::string>> logged;

    void SetUp() override {
        store = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        Engine::Prefs::SetCurrent(store.get());
        Engine::Log::SetSink(
            [this](Engine::Log::Level level, const std::string& text) { logged.emplace_back(level, text); });
        gifts.Init(true);
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        Engine::Log::ResetSink();
        // Detached before the store is destroyed, so that the current pointer never dangles.
        Engine::Prefs::SetCurrent(nullptr);
        store.reset();
    }
    int Count(Engine::Log::Level level) const {
        return static_cast<int>(
            std::ranges::count(logged, level, &std::pair<Engine::Log::Level, std::string>::first));
    }
    // Plays levels until the bar is full, as the win window does, then collects.
    void CompleteBar() {
        // The counter moves by what is still missing: at 1 of 5 it would rise by 4. The bar must
        // then read full before the award is collected.
        auto [done, length] = gifts.GetGiftProgress();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_GT(length, 0);
        AppData::SetTotalLevelIndex(AppData::TotalLevelIndex() + (length - done));
        ASSERT_EQ(gifts.GetGiftProgress(), Progress(length, length));
        gifts.CollectAward();
    }
};

TEST_F(GiftManagerTest, DefaultConfigWalksTheAlternatingStages) {
    gifts.SetConfig(DefaultConfig);
    // The stock has to exist before an award can add to it; an absent one stays absent.
    AppData::SetHints(0);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 4));
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{0, 4, 0, 2, false}));
    EXPECT_EQ(gifts.GetAward(), Progress(0, 2));

    const GiftStageData expected[] = {{4, 9, 0, 5, false}, {9, 14, 0, 2, false}, {14, 19, 0, 5, false}};
    int hints = 0;
    for (const auto& next : expected) {
        // Read before the bar is completed, because collecting replaces the stage and with it the
        // award. The running totals are 2, 7 and 9.
        hints += gifts.GetAward().second;
        CompleteBar();
        EXPECT_EQ(AppData::GiftStageData(), next);
        EXPECT_EQ(AppData::Hints(), hints);
        EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, next.FinishLevel - next.StartLevel));
    }
}

TEST_F(GiftManagerTest, StageFollowsTheTotalLevelCounter) {
    gifts.SetConfig(DefaultConfig);
    // A stage runs from the last milestone at or below the counter to the first one above it. At
    // 100 the repeats of 4 give 94 and 104 and those of 9 give 99 and 109, so the stage is 99 to
    // 104 with the award of the first entry, 2.
    const std::pair<int, GiftStageData> cases[] = {{0, {0, 4, 0, 2, false}},
                                                   {3, {0, 4, 0, 2, false}},
                                                   {4, {4, 9, 0, 5, false}},
                                                   {9, {9, 14, 0, 2, false}},
                                                   {100, {99, 104, 0, 2, false}},
                                                   {1'000'000, {999'999, 1'000'004, 0, 2, false}},
                                                   {1'000'005, {1'000'004, 1'000'009, 0, 5, false}}};
    for (const auto& [total, stage] : cases) {
        AppData::SetTotalLevelIndex(total);
        // Computes the stage anew for each counter value; asking for progress could keep a stored
        // stage instead.
        EXPECT_EQ(gifts.InitializeNextGiftStageData(), stage) << total;
    }
    AppData::SetTotalLevelIndex(100);
    gifts.InitializeNextGiftStageData();
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(1, 5));
}

TEST_F(GiftManagerTest, OneOffStageGivesOneBarThenNone) {
    // A period of 0 means the milestone does not repeat: after level 3 nothing is left, and
    // progress stays 0 of 0 however far the counter goes.
    gifts.SetConfig(R"({"stages":[{"l":3,"p":0,"t":0,"c":4}]})");
    AppData::SetHints(1);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 3));
    CompleteBar();
    EXPECT_EQ(AppData::Hints(), 5);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0));
    EXPECT_EQ(gifts.GetAward(), Progress(0, 0));
    AppData::SetTotalLevelIndex(50);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0));
}

TEST_F(GiftManagerTest, ThirtyHintsHideTheBarAndSkipItsGift) {
    gifts.SetConfig(DefaultConfig);
    // A stage computed at 30 hints is marked hidden, and that flag is stored with it.
    AppData::SetHints(30);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0));
    EXPECT_TRUE(AppData::GiftStageData().Hidden);

    // The counter equals the finish level, which is not yet past it, so the hidden stage is kept.
    AppData::SetTotalLevelIndex(4);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0))
        << "at its milestone a hidden stage still shows nothing";
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{0, 4, 0, 2, true}));

    // One hint below the limit, and one level past the milestone at 4: the new stage is visible
    // and stands at 5 - 4 = 1 of 5.
    AppData::SetHints(29);
    AppData::SetTotalLevelIndex(5);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(1, 5)) << "once passed, the next stage is computed";
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{4, 9, 0, 5, false}));
    EXPECT_EQ(AppData::Hints(), 29) << "the skipped gift was not granted";
}

TEST_F(GiftManagerTest, CollectingWithAnAbsentStockLeavesItAbsent) {
    gifts.SetConfig(DefaultConfig);
    // No hints were ever set. The stage still moves on, but the award must not create a stock.
    CompleteBar();
    EXPECT_EQ(AppData::Hints(), std::nullopt);
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{4, 9, 0, 5, false}));
}

TEST_F(GiftManagerTest, StoredStageIsReadBackAndFourPartTextIsRecomputed) {
    gifts.SetConfig(DefaultConfig);
    AppData::SetTotalLevelIndex(6);
    // The configuration would give 4 to 9 at level 6. The stored 5 to 8 wins, so progress is 6 - 5
    // = 1 of 3.
    store->SetString(AppData::AppDataKeys::GiftStageData, "5;8;0;3;0");
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(1, 3)) << "the stored stage keeps its milestones";

    GiftManager fresh;
    fresh.Init(true);
    fresh.SetConfig(DefaultConfig);
    // Without the fifth part, the hidden flag, the text is not accepted as a stage. It is computed
    // again from the configuration as 4 to 9, giving 2 of 5.
    store->SetString(AppData::AppDataKeys::GiftStageData, "5;8;0;3");
    EXPECT_EQ(fresh.GetGiftProgress(), Progress(2, 5));
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{4, 9, 0, 5, false}));
}

TEST_F(GiftManagerTest, DisabledOrUnconfiguredGivesNoBarAndNoAward) {
    AppData::SetHints(2);
    gifts.GetGiftProgress();
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0)) << "no configuration yet";
    gifts.SetConfig(DefaultConfig);
    gifts.Init(false);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0));
    EXPECT_EQ(gifts.GetAward(), Progress(0, 0));
    // With gifts disabled there is nothing to collect, so the hints stay at 2 and no stage may
    // have been written to the store.
    gifts.CollectAward();
    EXPECT_EQ(AppData::Hints(), 2);
    EXPECT_FALSE(store->HasKey(AppData::AppDataKeys::GiftStageData));
}

TEST_F(GiftManagerTest, InvalidConfigLeavesNoConfigurationAndEmptyKeepsTheOldOne) {
    const char* invalid[] = {"{", "[]", "null", R"({"stages": 5})"};
    for (const char* json : invalid) {
        // A good configuration goes in first, so the check below shows that the bad text removed
        // it rather than that none was there.
        gifts.SetConfig(DefaultConfig);
        logged.clear();
        gifts.SetConfig(json);
        EXPECT_FALSE(gifts.HasConfig()) << json;
        EXPECT_EQ(Count(Engine::Log::Level::Error), 1) << json;
        EXPECT_EQ(gifts.GetGiftProgress(), Progress(0, 0)) << json;
    }
    gifts.SetConfig(DefaultConfig);
    // Unlike malformed JSON, an empty text is ignored and the previous configuration stays.
    gifts.SetConfig("");
    EXPECT_TRUE(gifts.HasConfig());
}

// A bad stage is left out on its own, with a warning naming it; the good stages keep the gifts.
TEST_F(GiftManagerTest, BadStageIsRefusedAloneAndNamed) {
    // Covers negative numbers, text in place of a number, a fraction, an entry that is not an
    // object and a value too large for int.
    const char* badStages[] = {R"({"l":-4,"p":10,"c":2})",
                               R"({"l":4,"p":10,"c":-2})",
                               R"({"l":"4"})",
                               R"({"c":"5"})",
                               R"({"l":4.5})",
                               R"(7)",
                               R"({"l":99999999999})"};
    for (const char* bad : badStages) {
        logged.clear();
        // The bad entry goes second, and the warning counts from zero, hence "stage 1" in the
        // expected text.
        gifts.SetConfig(std::string(R"({"stages":[{"l":4,"p":0,"c":2},)") + bad + "]}");
        ASSERT_TRUE(gifts.HasConfig()) << bad;
        EXPECT_EQ(Count(Engine::Log::Level::Error), 0) << bad;
        ASSERT_EQ(Count(Engine::Log::Level::Warning), 1) << bad;
        EXPECT_EQ(logged.back().second.rfind("Gift config: stage 1 refused, ", 0), 0u)
            << logged.back().second;
        AppData::SetTotalLevelIndex(0);
        EXPECT_EQ(gifts.InitializeNextGiftStageData(), (GiftStageData{0, 4, 0, 2, false})) << bad;
    }
}

TEST_F(GiftManagerTest, ExtremeMilestonesAndPeriodsEndQuickly) {
    // The second entry has a milestone at every level, so stepping to this counter one period at a
    // time would take two billion steps. The first entry's only milestone that fits an int lies
    // far above, and the next stage is a single level long.
    AppData::SetTotalLevelIndex(2'000'000'000);
    gifts.SetConfig(R"({"stages":[{"l":2147483647,"p":2147483647,"c":1},{"l":0,"p":1,"c":1}]})");
    EXPECT_EQ(gifts.InitializeNextGiftStageData(),
              (GiftStageData{2'000'000'000, 2'000'000'001, 0, 1, false}));
    // The counter is at the largest int, so no later milestone can be represented and the stage
    // comes back empty.
    AppData::SetTotalLevelIndex(2147483647);
    EXPECT_TRUE(gifts.InitializeNextGiftStageData().IsEmpty()) << "no milestone fits above the counter";
    // A negative period does not spoil the entry: its first milestone, 5, still counts.
    gifts.SetConfig(R"({"stages":[{"l":5,"p":-3,"c":1}]})");
    AppData::SetTotalLevelIndex(0);
    EXPECT_EQ(gifts.InitializeNextGiftStageData(), (GiftStageData{0, 5, 0, 1, false}));
}

TEST_F(GiftManagerTest, SharedMilestoneKeepsTheFirstStageAndWarnsOnce) {
    // The first and third entries meet at 4 and all three meet at 14. The earliest in the list
    // wins both times, giving 2, while 9 and 19 belong to the third alone and give 9. Four queries
    // still produce a single warning.
    gifts.SetConfig(R"({"stages":[{"l":4,"p":10,"c":2},{"l":14,"p":0,"c":7},{"l":4,"p":5,"c":9}]})");
    const std::pair<int, GiftStageData> cases[] = {{0, {0, 4, 0, 2, false}},
                                                   {4, {4, 9, 0, 9, false}},
                                                   {9, {9, 14, 0, 2, false}},
                                                   {14, {14, 19, 0, 9, false}}};
    for (const auto& [total, stage] : cases) {
        AppData::SetTotalLevelIndex(total);
        EXPECT_EQ(gifts.InitializeNextGiftStageData(), stage) << total;
    }
    EXPECT_EQ(Count(Engine::Log::Level::Warning), 1);
}

// A milestone reached without the win window (the game ended or the window was left before its
// gift step) is granted at the next chance instead of leaving the bar stuck at or past its end.
TEST_F(GiftManagerTest, MilestoneReachedWithoutTheWinWindowIsGrantedLater) {
    struct Case {
        int total;
        bool collectDue;
        int hints;
        Progress progress;
    };
    // Exactly at the milestone the bar stays full until collecting is asked for, and then 5 + 2 =
    // 7 hints. One level past it, the progress query grants the award by itself. At level 3
    // nothing is due, so collecting changes nothing.
    for (const Case& c : {Case{4, false, 5, {4, 4}}, Case{4, true, 7, {0, 5}}, Case{5, false, 7, {1, 5}},
                          Case{6, true, 7, {2, 5}}, Case{3, true, 5, {3, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.total << (c.collectDue ? " collect" : ""));
        GiftManager manager;
        manager.Init(true);
        manager.SetConfig(DefaultConfig);
        // The cases share one store, so the counter, hints and stage are put back to the start
        // each time.
        AppData::SetTotalLevelIndex(0);
        AppData::SetHints(5);
        manager.InitializeNextGiftStageData();
        AppData::SetTotalLevelIndex(c.total);
        GiftManager restarted; // a new run reads the stage back from the player data
        restarted.Init(true);
        restarted.SetConfig(DefaultConfig);
        if (c.collectDue) restarted.CollectDueAward();
        EXPECT_EQ(restarted.GetGiftProgress(), c.progress);
        EXPECT_EQ(AppData::Hints(), c.hints);
        EXPECT_EQ(restarted.GetGiftProgress(), c.progress) << "granted once";
    }
}

TEST_F(GiftManagerTest, HiddenStageIsNeverGrantedLate) {
    gifts.SetConfig(DefaultConfig);
    AppData::SetHints(30);
    // The stage is stored as hidden here. Dropping to 29 hints later does not bring its gift back;
    // only the next stage is visible.
    gifts.InitializeNextGiftStageData();
    AppData::SetTotalLevelIndex(4);
    EXPECT_FALSE(gifts.CollectDueAward());
    AppData::SetHints(29);
    AppData::SetTotalLevelIndex(5);
    EXPECT_EQ(gifts.GetGiftProgress(), Progress(1, 5));
    EXPECT_EQ(AppData::Hints(), 29);
}

TEST(GiftConfigText, MissingMembersReadAsZero) {
    std::string error;
    // Members that are not known, such as "extra" and "other", are ignored. A text without any
    // stages is also valid and gives an empty list.
    const auto config = GiftConfig::Parse(R"({"stages":[{"l":3},{"c":2,"extra":"x"}],"other":1})", error);
    ASSERT_TRUE(config) << error;
    ASSERT_EQ(config->Stages.size(), 2u);
    EXPECT_EQ(config->Stages[0], (VxCore::Gifts::GiftStage{3, 0, 0, 0}));
    EXPECT_EQ(config->Stages[1], (VxCore::Gifts::GiftStage{0, 0, 0, 2}));
    EXPECT_TRUE(GiftConfig::Parse("{}", error)->Stages.empty());
}

} // namespace
