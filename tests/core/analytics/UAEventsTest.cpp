/*
 * Drives the UA events controller through launches, pauses, rewarded videos and finished levels,
 * and compares the events it sends. A recording analytics object stands at the end of the path and
 * turns each event into a line of text. Open plays the part of a launch: it writes the store out,
 * reads it back from the same file and builds a new model and controller. Several tests clear the
 * recorded list after Init, so that start-up events stay out of their expected lists.
 */
#include "../../support/TempDir.h"
#include "core/Analytics/Data/AnalyticsModel.h"
#include "core/Analytics/UA/UAEventsController.h"
#include "core/Analytics/UA/UAEventsWaiter.h"
#include "core/Platform/Commands/AbstractCommand.h"
#include "core/Platform/Interfaces/IAnalytics.h"
#include "core/Storage/Storage.h"
#include "engine/Core/WallClock.h"
#include "engine/Io/Prefs.h"
#include "engine/Rx/ApplicationPause.h"
#include "tests/support/SceneFixture.h"

using namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts;
using namespace Ostrel::Core::Platform::Analytics;

namespace {

// Records what the controller sends: "name mask" and the parameters' text.
struct RecordingAnalytics final : Ostrel::Core::Platform::Interfaces::IAnalytics {
    std::vector<Filler>& ParametersFiller() override { return fillers; }
    // Builds an event and hands it to the other overload, so both ways of sending leave the same
    // text.
    void CustomEvent(const std::string& name, const Parameters& parameters, AnalyticsType type,
                     bool) override {
        AnalyticsEvent event(name);
        for (const auto& [key, value] : parameters)
            event.AddParameter(key, value);
        CustomEvent(event, type, false);
    }
    void CustomEvent(AnalyticsEvent event, AnalyticsType type, bool) override {
        sent.push_back(event.ToString() + " " + std::to_string(static_cast<int>(type)));
    }
    std::vector<Filler> fillers;
    std::vector<std::string> sent;
};

class UAEventsTest : public SceneFixture {
protected:
    // A fixed start date keeps the first-week arithmetic the same on every run.
    UAEventsTest() {
        Engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1});
        Open();
    }
    // The global pointer is cleared here because prefs itself is destroyed only after this body
    // ends.
    ~UAEventsTest() override {
        controller.reset();
        Engine::Prefs::SetCurrent(nullptr);
        Engine::WallClock::Reset();
    }
    // A launch: the store as a fresh start reads it, and a new controller.
    void Open() {
        // The old controller goes first, while its store still exists. Flush then writes the store
        // out, and the old Prefs is destroyed before a new one opens the same file.
        controller.reset();
        if (prefs) prefs->Flush();
        prefs.reset();
        prefs = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        Engine::Prefs::SetCurrent(prefs.get());
        model = std::make_shared<::Ads::Data::AnalyticsModel>(std::make_shared<Ostrel::Storage::Storage>());
        model->Init();
        controller = std::make_unique<UAEventsController>(analytics, model, Configs::UAEventsConfig{},
                                                          [] { return std::string("af-1"); });
    }

    // Declared first and so destroyed last, after the store whose file lies in it.
    TempDir dir;
    std::unique_ptr<Engine::Prefs> prefs;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<::Ads::Data::AnalyticsModel> model;
    std::unique_ptr<UAEventsController> controller;
};

TEST_F(UAEventsTest, TheWaiterOfOrderOneStartsTheControllerAndInstallIsSentOnce) {
    Waiters::UAEventsWaiter waiter;
    waiter.UseController(*controller);
    EXPECT_EQ(waiter.Order(), 1);
    bool done = false;
    auto command = waiter.GetWaiter();
    command->AddCompleted([&](auto&, bool ok) { done = ok; });
    command->Execute();
    EXPECT_EQ(analytics->sent,
              (std::vector<std::string>{
                  R"(bi_install ("appsflyer_device_id": "af-1", "firebase_device_token": "", )"
                  R"("firebase_app_instance_id": "") 48)"}));
    EXPECT_FALSE(done); // reported on the next frame
    Frames(1);
    EXPECT_TRUE(done);
    // The second launch reads the saved record: no second bi_install, and the session count goes
    // to 2.
    Open();
    controller->Init();
    EXPECT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(model->Data.m_sessionsCount, 2);
}

TEST_F(UAEventsTest, AfterThePlayersDataIsDeletedTheNextStartIsAFreshInstall) {
    controller->Init();
    // Five rewards give the record something to lose: if the save on resume wrote the old data
    // back, the next start would not be an install.
    for (int i = 0; i < 5; ++i)
        controller->OnRewardedVideoAdRewarded();
    prefs->DeleteAll(); // the settings window's delete, then an in-place restart
    Engine::Rx::ApplicationPause().OnNext(true);
    Engine::Rx::ApplicationPause().OnNext(false); // saves the record
    EXPECT_EQ(model->Data.m_rewardVideoWatchCount, 0);
    analytics->sent.clear();
    Open();
    controller->Init();
    ASSERT_EQ(analytics->sent.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(analytics->sent.front().rfind("bi_install", 0), 0u);
}

TEST_F(UAEventsTest, TimeSpentCountsEngineTimeOncePerVisit) {
    controller->Init();
    analytics->sent.clear();
    // At 60 frames a second this is 90 seconds, the first value expected; the 60 frames after the
    // resume give the 1.
    Frames(90 * 60);
    Engine::WallClock::Move(-3600); // the device clock goes back an hour: durations do not care
    Engine::Rx::ApplicationPause().OnNext(true);
    Engine::Rx::ApplicationPause().OnNext(true); // no resume in between: nothing more to count
    Engine::Rx::ApplicationPause().OnNext(false);
    Frames(60);
    Engine::Rx::ApplicationPause().OnNext(true);
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{R"(game_time_spent ("seconds_count": "90") 48)",
                                                         R"(game_time_spent ("seconds_count": "1") 48)"}));
}

TEST_F(UAEventsTest, RewardedVideoMilestones) {
    controller->Init();
    analytics->sent.clear();
    // Events are expected for 5 and 10 only; the eleventh reward checks that going past 10 sends
    // nothing more.
    for (int i = 0; i < 11; ++i)
        controller->OnRewardedVideoAdRewarded();
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"ad_impression_rewarded_5 () 60",
                                                         "ad_impression_rewarded_10 () 60"}));
}

TEST_F(UAEventsTest, FinishedLevelsAndTheFirstWeek) {
    controller->Init();
    analytics->sent.clear();
    // Level 14 jumps over 10, yet level_10_finished is expected too. Two days in, level 20 also
    // gets its week1 event; six days later it is day 8, past the week, and level 30 gets only the
    // plain one.
    controller->LevelFinished(14);
    Engine::WallClock::Move(2 * 24 * 3600);
    controller->LevelFinished(20);
    Engine::WallClock::Move(6 * 24 * 3600);
    controller->LevelFinished(30);
    EXPECT_EQ(analytics->sent,
              (std::vector<std::string>{"level_10_finished () 60", "level_14_finished () 60",
                                        "level_20_finished () 60", "level_20_finished_week1 () 60",
                                        "level_30_finished () 60"}));
    EXPECT_EQ(model->Data.m_loggedSet_level_completed_N_d7, 30); // marked though too late to send
}

} // namespace
