// The whole game with its in-house events going to the content server's receiver on loopback.
#include "../../support/TempDir.h"
#include "app/AnalyticsSetup.h"
#include "app/Application.h"
#include "app/GameSetup.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Http.h"
#include "tools/content-server/ContentServer.h"
#include "tools/content-server/EventIngest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Tools::EventIngest;

// Joins the two ends of event delivery: the application's outbox, read through Rows, and the
// receiver's store, read through ingest. A test plans faults or stops the server, calls Launch,
// lets time pass with Run and compares both sides. Launches within a test share one data folder,
// so the outbox carries over.
class AnalyticsDeliveryTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Start returns, so parallel runs do not
    // collide.
    void SetUp() override {
        Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {}, false);
        server.ServeEvents(ingest);
        port = server.Start(0);
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        // The application goes before the analytics and the log sink that it may still use while
        // shutting down.
        app.reset();
        App::ResetAnalytics();
        Engine::Log::ResetSink();
    }

    App::LaunchOptions Options(int endpointPort, const std::string& status) {
        // The stream is a temporary, so the file is complete and closed at the end of this
        // statement, before the options that name it are applied.
        std::ofstream(dir / "settings.json")
            << R"({"content_server_url": "http://127.0.0.1:9/", "remote_config_url": "",
                   "analytics_default_status": ")"
            << status << R"(", "analytics_endpoint": "http://127.0.0.1:)" << endpointPort << R"(/events"})";
        App::LaunchOptions options;
        options.headless = true;
        options.dataDir = dir / "data";
        options.assetsDir = std::filesystem::path(QUADRIX_SOURCE_DIR) / "content";
        options.settingsFile = dir / "settings.json";
        App::ApplyProcessOptions(options);
        return options;
    }

    void Launch(int endpointPort, const std::string& status = "enabled") {
        // Without this the new application would be constructed while the old one still had the
        // same data folder open.
        app.reset();
        app = std::make_unique<App::Application>(Options(endpointPort, status), App::SetUpGameScene);
    }

    // Game seconds on the manual clock; real transfers get real time to finish.
    void Run(double seconds) {
        // Limits real time, so a stuck transfer cannot hang the test. Reaching it ends the run
        // early without a failure here; the checks that follow have to notice.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const double end = app->Runtime().Time() + seconds;
        while (app->Runtime().Time() < end && std::chrono::steady_clock::now() < deadline) {
            app->Tick();
            // Waiting out the transfers before the next tick makes an answer arrive at the same
            // game time however slow the machine is. The comma makes both the sleep and the poll
            // the loop's body.
            while (Engine::Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1)), Engine::Http::Poll();
        }
    }

    nlohmann::json Rows(const std::string& backend = "") {
        return nlohmann::json::parse(App::OutboxEventsJson(backend))["events"];
    }
    static int Count(const nlohmann::json& rows, const std::string& state) {
        int n = 0;
        for (const auto& row : rows)
            n += row["state"] == state;
        return n;
    }

    TempDir dir;
    std::shared_ptr<EventIngest> ingest = std::make_shared<EventIngest>(dir / "ingest.db");
    Tools::ContentServer server{dir.Path()};
    int port = -1;
    std::unique_ptr<App::Application> app;
};

TEST_F(AnalyticsDeliveryTest, FailuresAndACutAnswerStillStoreEveryEventExactlyOnce) {
    // Each fault spends one post: two are turned away, the third is stored but its answer is cut,
    // and a fourth must succeed, hence at least 4 posts. The store holding exactly as many events
    // as the outbox shows that the resend added no duplicates.
    ingest->PlanFault(EventIngest::Fault::Unavailable);
    ingest->PlanFault(EventIngest::Fault::Unavailable);
    ingest->PlanFault(EventIngest::Fault::DropAfterStore);
    Launch(port);
    Run(3);
    ASSERT_TRUE(App::UploadAnalyticsNow());
    Run(40); // back-off 2 + 4 + 8 s, then the resend that the cut answer calls for
    const auto inhouse = Rows("inhouse");
    ASSERT_GE(inhouse.size(), 2u); // bi_install, game_complete_load at least
    EXPECT_EQ(ingest->EventCount(), inhouse.size());
    EXPECT_GE(ingest->PostCount(), 4u);
    EXPECT_EQ(Count(Rows(), "pending"), 0);
    EXPECT_EQ(Count(Rows(), "sent"), static_cast<int>(Rows().size()));
}

TEST_F(AnalyticsDeliveryTest, WithTheReceiverDownEventsStayPendingAcrossRestarts) {
    server.Stop();
    Launch(port);
    Run(3);
    App::UploadAnalyticsNow();
    Run(40);
    const auto before = Count(Rows("inhouse"), "pending");
    EXPECT_GE(before, 2);
    // Same folder, new application: the pending rows must be read back from disk. The count may
    // grow, because the new start can add events of its own.
    Launch(port);
    Run(1);
    EXPECT_GE(Count(Rows("inhouse"), "pending"), before); // nothing lost, nothing marked sent
    EXPECT_EQ(Count(Rows("inhouse"), "sent"), 0);
}

TEST_F(AnalyticsDeliveryTest, NothingLeavesWhileConsentIsAwaited) {
    Launch(port, "awaiting");
    Run(3);
    // An explicit upload and a pause are both tried, and neither may cause a post while consent is
    // open.
    App::UploadAnalyticsNow();
    app->Pause(true);
    Run(40);
    EXPECT_EQ(ingest->PostCount(), 0u);
    EXPECT_EQ(Count(Rows(), "sent"), 0); // no service has anything yet
    EXPECT_GE(Count(Rows(), "pending"), 4);
}

} // namespace
