/*
 * Runs the Firebase start-up wait against a simulated cloud service and a stepped clock. The
 * fixture holds back the remote config fetch until a test answers it, then looks at what the
 * waiter reports, which values reach the configuration objects and which analytics events go out.
 * Tests that never answer show that the wait still ends, by time-out or because the service has
 * failed. Start has to come first in each test, since it builds the settings, the scene and the
 * container that the other helpers use.
 */
#include "core/Installers/CoreInstaller.h"
#include "core/Platform/Commands/AbstractCommand.h"
#include "core/Platform/Interfaces/IAnalytics.h"
#include "core/Platform/Interfaces/IWaiter.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/RemoteConfig.h"
#include "engine/Core/Log.h"
#include "engine/DI/Container.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "framework/Firebase/FirebaseInstaller.h"
#include "framework/Firebase/FirebaseManager.h"
#include "services/Cloud/RemoteConfigClient.h"
#include "tests/support/ClockFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts;
using Engine::Http::HttpResponse;
using Engine::Http::HttpResult;
using Modules::Core::Platform::Interfaces::IWaiter;
using Services::Cloud::RemoteConfigClient;

namespace {

// The hub as the waiter's events see it: "name key=value" for each text parameter.
struct RecordingAnalytics final : Ostrel::Core::Platform::Interfaces::IAnalytics {
    explicit RecordingAnalytics(std::vector<std::string>& events) : events(events) {}
    std::vector<Filler>& ParametersFiller() override { return fillers; }
    void CustomEvent(const std::string& name, const Parameters& parameters,
                     Ostrel::Core::Platform::Analytics::AnalyticsType, bool) override {
        // An event without parameters leaves no trace here, and a value that isn't text makes
        // std::get throw.
        for (const auto& [key, value] : parameters)
            events.push_back(name + " " + key + "=" + std::get<std::string>(value));
    }
    void CustomEvent(Ostrel::Core::Platform::Analytics::AnalyticsEvent event,
                     Ostrel::Core::Platform::Analytics::AnalyticsType type, bool track) override {
        CustomEvent(event.Name(), event.Parameters(), type, track);
    }
    // Refers to the fixture's own list, so the recorder must not be used after the fixture is
    // gone; TearDown takes it out of the analytics manager.
    std::vector<std::string>& events;
    std::vector<Filler> fillers;
};

// A configuration asset with one remote field, as the ad settings have.
class LivesConfig final : public Modules::Core::Scripts::RemoteConfigs::RemoteConfig {
public:
    // The starting value 1 differs from the fetched 4, so the tests can tell whether a mapping
    // took place.
    int lives = 1;

protected:
    void AppendInstanceMembers(
        std::vector<Modules::Core::Scripts::RemoteConfigs::InstanceMember>& members) override {
        using Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase::RemoteIntField;
        // Ties the remote key count_lives to the field itself: mapping writes into lives, and the
        // remote text "4" arrives as the number 4.
        members.push_back(Modules::Core::Scripts::RemoteConfigs::Member(
            "lives", lives, std::make_shared<RemoteIntField>("count_lives")));
    }
};

class FirebaseWaiterTest : public ClockFixture {
protected:
    // Declared first and so destroyed last: prefs, whose database lies in this folder, goes before
    // it.
    TempDir data;
    std::unique_ptr<Engine::Prefs> prefs;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::DI::Container> container;
    // Fetches that were started and not yet answered; Answer finishes the single one it expects.
    std::vector<std::function<void(const HttpResponse&)>> pending;
    std::vector<std::string> warnings;
    std::vector<std::string> events;
    std::string reports;

    // Builds everything from the outside in: settings, log, prefs and the fetch client are in
    // place before the scene and the container that rely on them. Settings that a test wants to
    // change have to be passed in here.
    void Start(const std::string& settings = "{}") {
        Engine::Settings::SetCurrent(Engine::Settings::FromText(settings, "test"));
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level != Engine::Log::Level::Info) warnings.push_back(text);
        });
        prefs = std::make_unique<Engine::Prefs>(data / "prefs.db");
        Engine::Prefs::SetCurrent(prefs.get());
        // In place of a network request, this fetch just stores its callback, so a test decides in
        // which frame the reply arrives, or that none does.
        RemoteConfigClient::SetDefaultInstance(std::make_unique<RemoteConfigClient>(
            [this](std::function<void(const HttpResponse&)> done) { pending.push_back(std::move(done)); }));
        scene = std::make_unique<Engine::Scene>();
        auto& analytics =
            Engine::GameObject::Create("Analytics").AddComponent<VxCore::Analytics::VxAnalyticsManager>();
        analytics.Init();
        VxCore::Analytics::VxAnalyticsManager::SetAnalytics(std::make_shared<RecordingAnalytics>(events));
        container = std::make_unique<Engine::DI::Container>();
        Ostrel::Core::Installers::CoreInstaller().InstallBindings(*container);
        Installers::FirebaseInstaller().InstallBindings(*container);
        container->Build();
    }
    // Takes things down roughly in reverse: the container before the scene, and the global pointer
    // to prefs is cleared while the object still exists. The log sink must go too, since it
    // captures this fixture.
    void TearDown() override {
        VxCore::Analytics::VxAnalyticsManager::SetAnalytics(nullptr);
        container.reset();
        scene.reset();
        RemoteConfigClient::SetDefaultInstance(nullptr);
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::ResetSink();
        Engine::Settings::SetCurrent(Engine::Settings());
    }
    FirebaseManager& Manager() { return *FirebaseManager::Instance(); }
    void Answer(std::string body) {
        ASSERT_EQ(pending.size(), 1u);
        HttpResponse response;
        response.result = HttpResult::Success;
        response.status = 200;
        response.body = std::move(body);
        // The callback is moved out and the list emptied before the call, so a fetch started from
        // inside the callback would be kept as a new entry.
        auto done = std::move(pending.front());
        pending.clear();
        done(response);
    }
    // Adds one sign to reports for each completion, so an exact "+" means a single success. The
    // caller keeps the returned command alive while it steps the frames.
    std::unique_ptr<Modules::Core::Platform::Commands::AbstractCommand> RunWaiter() {
        auto waiters = container->ResolveAll<IWaiter>();
        EXPECT_EQ(waiters.size(), 1u);
        auto command = waiters.front()->GetWaiter();
        command->AddCompleted([this](auto&, bool success) { reports += success ? '+' : '-'; });
        command->Execute();
        return command;
    }
};

TEST_F(FirebaseWaiterTest, FastServiceMapsTheAssetsStoresTheIdsAndCompletesInsideExecute) {
    Start();
    // Never handed to anyone: the mapping finds this object because it exists when the waiter
    // runs.
    LivesConfig config;
    Frames(3);
    ASSERT_TRUE(Manager().IsReady.Value());
    Answer(R"({"count_lives": "4", "group_id": "B"})");
    Frames(3);
    ASSERT_TRUE(Manager().IsFetchTried.Value());
    EXPECT_EQ(Manager().GroupID(), "B");
    EXPECT_EQ(events, std::vector<std::string>{"ab_segment segment_name=B"});
    EXPECT_FALSE(prefs->GetString("firebase_device_token").empty());
    EXPECT_FALSE(prefs->GetString("firebase_analytics_instance_id").empty());

    auto command = RunWaiter();
    EXPECT_EQ(config.lives, 4) << "mapped inside Execute";
    // The values are mapped during Execute, but the completion is reported a frame later.
    EXPECT_EQ(reports, "");
    Frames(1);
    EXPECT_EQ(reports, "+");
    EXPECT_EQ(events.size(), 1u) << "one segment event per run";
}

TEST_F(FirebaseWaiterTest, ASlowFetchEndsAtTheTimeOutWithTheAssetsUpdatedAsTimedOut) {
    Start(R"({"remote_config_wait_seconds": 2})");
    LivesConfig config;
    std::vector<bool> updates;
    Manager().EventOnConfigUpdated.Add([&](bool isTimeOut) { updates.push_back(isTimeOut); });
    auto command = RunWaiter();
    // Two seconds at sixty frames a second are 120 frames: nothing may be reported after 119, and
    // the wait has to be over after 121.
    Frames(119);
    EXPECT_EQ(reports, "");
    Frames(2);
    EXPECT_EQ(reports, "+");
    EXPECT_EQ(updates, std::vector<bool>{true});
    EXPECT_EQ(config.lives, 1) << "nothing fetched, nothing mapped";
    // The fetch is still open after the time-out. Its late answer sets IsFetched but raises no
    // second update event.
    Answer(R"({"count_lives": "4"})");
    Frames(2);
    EXPECT_TRUE(Manager().IsFetched.Value()) << "the late fetch only sets the flags";
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(FirebaseWaiterTest, MissingDependenciesLeaveTheServicesDownAndEndOnTheFetchTimeOut) {
    Start(R"({"cloud_dependencies": "missing"})");
    auto command = RunWaiter();
    Frames(2);
    EXPECT_FALSE(Manager().IsReady.Value());
    EXPECT_EQ(Manager().GroupID(), "");
    EXPECT_TRUE(pending.empty()) << "no fetch without the services";
    // Together with the two frames above this makes 600, ten seconds at sixty frames a second,
    // which is how long the wait lasts when the settings give no time.
    Frames(598);
    EXPECT_EQ(reports, "");
    Frames(2);
    EXPECT_EQ(reports, "+");
    EXPECT_EQ(warnings.front(), "Could not resolve all Firebase dependencies: UnavailableMissing");
}

// No fetch is involved here, yet the same two-second setting limits the wait for the instance id.
// Giving up logs a warning and still counts as success.
TEST_F(FirebaseWaiterTest, WithRemoteConfigOffAMissingInstanceIdIsGivenUpAtTheTimeOut) {
    Start(
        R"({"remote_config_enabled": false, "cloud_instance_id_fails": true, "remote_config_wait_seconds": 2})");
    auto command = RunWaiter();
    Frames(119);
    EXPECT_EQ(reports, "");
    Frames(2);
    EXPECT_EQ(reports, "+");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Get firebase analytics instance id timeout"),
              warnings.end());
}

// Unlike missing dependencies, an error marks the fetch as tried at once, so the waiter finishes
// in one frame without using up the time-out.
TEST_F(FirebaseWaiterTest, AFailingApplicationObjectCountsEverythingAsTried) {
    Start(R"({"cloud_dependencies": "error"})");
    Frames(2);
    EXPECT_FALSE(Manager().IsReady.Value());
    EXPECT_TRUE(Manager().IsFetchTried.Value());
    auto command = RunWaiter();
    Frames(1);
    EXPECT_EQ(reports, "+");
}

} // namespace
