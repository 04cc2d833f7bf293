/*
 * Drives the uploader from end to end: rows are appended to the outbox and flushed, the uploader
 * posts them in batches to a loopback server, and the scripted answers decide what becomes of the
 * rows. Tests move the manual clock with Run, then compare row states and the requests the server
 * has recorded. Waits are thus counted in engine time, however long the real transfers take.
 */
#include "services/Analytics/EventUploader.h"
#include "../../engine/io/LoopbackServer.h"
#include "../../support/TempDir.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Http.h"
#include "engine/Io/Prefs.h"
#include "services/Analytics/AnalyticsOutbox.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <set>
#include <thread>

using namespace Services::Analytics;

namespace {

// The body of a raw HTTP request.
nlohmann::json BodyOf(const std::string& request) {
    // The body begins after the blank line that ends the headers, hence the skip of four
    // characters. With exceptions turned off, malformed JSON gives a discarded value instead of a
    // throw.
    const auto start = request.find("\r\n\r\n");
    return nlohmann::json::parse(request.substr(start + 4), nullptr, false);
}

class EventUploaderTest : public ::testing::Test {
protected:
    void SetUp() override { outbox->Attach(prefs); }
    // The outbox has shared ownership and could outlive the fixture's store, so it lets go while
    // the store still exists.
    void TearDown() override { outbox->Detach(); }

    // Engine seconds on the manual clock; each transfer gets real time to finish.
    void Run(double seconds) {
        // A tick may start a transfer, and engine time then stands still while the inner loop
        // polls for up to 2000 rounds of 1 ms. Without that pause the clock could run through a
        // back-off before the answer had arrived.
        const double end = runtime.Time() + seconds;
        while (runtime.Time() < end) {
            runtime.Tick();
            for (int i = 0; i < 2000 && Engine::Http::PendingCount() > 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Engine::Http::Poll();
            }
        }
    }
    std::vector<std::string> Names(OutboxState state) {
        std::vector<std::string> names;
        for (const auto& row : outbox->Rows())
            if (row.state == state) names.push_back(row.name);
        return names;
    }

    TempDir dir;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Prefs prefs{dir / "prefs.db"};
    std::shared_ptr<AnalyticsOutbox> outbox = std::make_shared<AnalyticsOutbox>();
};

TEST_F(EventUploaderTest, ARefusedBatchIsHalvedUntilTheBadEventIsDropped) {
    LoopbackServer server([](const std::string& request) -> std::optional<std::string> {
        const auto body = BodyOf(request);
        for (const auto& event : body["events"])
            if (event["name"] == "bad") return LoopbackServer::Response(400, "bad event");
        return LoopbackServer::Response(200, "{}");
    });
    for (const char* name : {"a", "b", "bad", "c", "d"})
        outbox->Append("inhouse", name, "{}", OutboxState::Pending);
    prefs.Flush();
    EventUploader uploader(outbox, "inhouse", server.Url("/events"));
    uploader.Start();
    uploader.SendNow();
    // One engine second is shorter than the first back-off of 2 s, so all the requests fit in only
    // if a refused batch is split without waiting.
    Run(1);
    prefs.Flush();
    // The bad event is in neither list: it is not counted as sent, yet it no longer waits to be
    // sent.
    EXPECT_EQ(Names(OutboxState::Sent), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(Names(OutboxState::Pending).empty());
    // Batches of 5, then 2 + 3, then 1 + 2 of the second half: the bad event alone, once.
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(EventUploaderTest, FailuresResendTheSameBatchAfterGrowingWaits) {
    int answers = 0;
    LoopbackServer server([&](const std::string&) -> std::optional<std::string> {
        return LoopbackServer::Response(++answers <= 3 ? 503 : 200, "{}");
    });
    outbox->Append("inhouse", "a", "{}", OutboxState::Pending);
    prefs.Flush();
    EventUploader uploader(outbox, "inhouse", server.Url("/events"));
    uploader.Start();
    uploader.SendNow();
    // With the first request near 0 s, the waits of 2, 4 and 8 s put the next ones near 2, 6 and
    // 14 s. The checks fall at 0.5, 2.5, 5.8, 6.6 and 15.1 s, on either side of those moments.
    Run(0.5);
    EXPECT_EQ(server.Requests().size(), 1u);
    Run(2); // the first wait is 2 s
    EXPECT_EQ(server.Requests().size(), 2u);
    Run(3.3); // the second wait is 4 s
    EXPECT_EQ(server.Requests().size(), 2u);
    Run(0.8);
    EXPECT_EQ(server.Requests().size(), 3u);
    Run(8.5); // then 8 s
    ASSERT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(Names(OutboxState::Sent), (std::vector<std::string>{"a"}));
    std::vector<std::string> batchIds;
    // All four requests must carry the same batch_id, so the set shrinks to one element. A
    // receiver can then tell a resend from new events.
    for (const auto& request : server.Requests())
        batchIds.push_back(BodyOf(request)["batch_id"]);
    EXPECT_EQ(std::set<std::string>(batchIds.begin(), batchIds.end()).size(), 1u);
}

TEST_F(EventUploaderTest, SendsOnlyStoredRowsAndNothingWhileHeld) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "{}"); });
    EventUploader uploader(outbox, "inhouse", server.Url("/events"));
    uploader.Start();
    uploader.SetHeld(true);
    outbox->Append("inhouse", "a", "{}", OutboxState::Pending);
    outbox->Append("bytebrew", "other", "{}", OutboxState::Pending);
    uploader.SendNow(); // writes it to disk, but consent is not given
    Run(1);
    EXPECT_TRUE(server.Requests().empty());
    uploader.SetHeld(false);
    // No second SendNow is needed: lifting the hold is enough for the stored row to leave. The
    // bytebrew row stays, as this uploader serves only the inhouse rows.
    Run(1);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Names(OutboxState::Pending), (std::vector<std::string>{"other"}));
}

} // namespace
