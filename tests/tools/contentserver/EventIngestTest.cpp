/*
 * Posts event batches to a running content server and checks both the HTTP answer and what the
 * store then holds. The fixture shares one EventIngest between the server and the test, so a test
 * can count stored events or plan faults directly while the batches travel over HTTP. Each test
 * gets its own temporary database and port.
 */
#include "tools/content-server/EventIngest.h"
#include "../../support/TempDir.h"
#include "tools/content-server/ContentServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// Builds the JSON by hand, with a comma before every event but the first. Events differ only in
// their id, so the id alone decides what counts as new.
std::string Batch(const std::string& batchId, std::initializer_list<const char*> eventIds) {
    std::string events;
    for (const char* id : eventIds)
        events +=
            std::string(events.empty() ? "" : ",") + R"({"event_id":")" + id +
            R"(","name":"game_start_level","params":{"level_number":1},"utc":"2026-01-01T00:00:00.000Z"})";
    return R"({"batch_id":")" + batchId + R"(","device_id":"d1","events":[)" + events + "]}";
}

class EventIngestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.ServeEvents(ingest);
        ASSERT_GT(server.Start(0), 0);
    }
    httplib::Result Post(const std::string& body) {
        httplib::Client client("127.0.0.1", server.Port());
        return client.Post("/events", body, "application/json");
    }

    TempDir dir;
    // The path comes from dir, which must stay declared before it.
    std::shared_ptr<Tools::EventIngest> ingest = std::make_shared<Tools::EventIngest>(dir / "ingest.db");
    Tools::ContentServer server{dir.Path()};
};

TEST_F(EventIngestTest, StoresEachEventOnceAndSaysHowManyWereNew) {
    auto first = Post(Batch("b1", {"e1", "e2"}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body, R"({"new": 2})");
    // e2 is already stored under batch b1, so of the two events only e3 is new, and the total
    // becomes 3.
    auto again = Post(Batch("b2", {"e2", "e3"})); // a resend that overlaps
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, R"({"new": 1})");
    EXPECT_EQ(ingest->EventCount(), 3u);
    // The store survives the server: a new receiver on the same file keeps them.
    server.Stop();
    Tools::EventIngest reopened(dir / "ingest.db");
    EXPECT_EQ(reopened.EventCount(), 3u);
}

TEST_F(EventIngestTest, RefusesWhatIsNotABatchAndBodiesOverOneMebibyte) {
    // The last body is one byte over the limit and made of spaces, which is not JSON either.
    // Expecting 413 and not 400 shows that size is judged before content.
    const struct {
        std::string body;
        int status;
    } cases[] = {
        {"not json", 400},
        {R"({"events": "no"})", 400},
        {R"({"events": [{"name": "x"}]})", 400}, // no event id
        {std::string(Tools::EventIngest::MaxBodyBytes + 1, ' '), 413},
    };
    for (const auto& c : cases) {
        auto res = Post(c.body);
        ASSERT_TRUE(res) << c.status;
        // Only the first 40 characters go into the message, as the last body is over a mebibyte
        // long.
        EXPECT_EQ(res->status, c.status) << c.body.substr(0, 40);
    }
    EXPECT_EQ(ingest->EventCount(), 0u);
}

TEST_F(EventIngestTest, PlannedFaultsAnswer503OrCutTheAnswerAfterStoring) {
    // Faults are used up in the order planned, one for each request: the first post meets
    // Unavailable, the second DropAfterStore.
    ingest->PlanFault(Tools::EventIngest::Fault::Unavailable);
    ingest->PlanFault(Tools::EventIngest::Fault::DropAfterStore);
    auto unavailable = Post(Batch("b1", {"e1"}));
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(unavailable->status, 503);
    EXPECT_EQ(ingest->EventCount(), 0u);
    auto cut = Post(Batch("b1", {"e1"}));
    EXPECT_TRUE(!cut || cut->body.size() < 64); // no whole answer
    // The event is stored although the answer was cut, so a sender that tries again will repeat an
    // id the store already has.
    EXPECT_EQ(ingest->EventCount(), 1u);
}

} // namespace
