/*
 * Checks that outbox rows share the fate of the preference store they are attached to: a flush
 * keeps them, a missing flush loses them, and a later outbox on the same store reads them back.
 * The first two tests play a restart by destroying store and outbox in an inner scope and opening
 * the file again. The third attaches a second outbox to the same store instead.
 */
#include "services/Analytics/AnalyticsOutbox.h"

#include "../../support/TempDir.h"
#include "engine/Io/Prefs.h"

#include <gtest/gtest.h>

using namespace Services::Analytics;

namespace {

class AnalyticsOutboxTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::Prefs> Open() { return std::make_unique<Engine::Prefs>(dir / "prefs.db"); }
    TempDir dir;
};

TEST_F(AnalyticsOutboxTest, AnEventAndItsMarkReachTheDiskTogetherOrNotAtAll) {
    {
        auto prefs = Open();
        // Declared after the store, so it is destroyed first, while the store it is attached to
        // still exists.
        AnalyticsOutbox outbox;
        outbox.Attach(*prefs);
        prefs->SetInt("mark", 1);
        outbox.Append("inhouse", "bi_install", "{}", OutboxState::Pending);
        EXPECT_TRUE(outbox.StoredPending("inhouse", 10).empty()); // not on disk: may not leave yet
        // No flush: as after a crash.
    }
    {
        auto prefs = Open();
        AnalyticsOutbox outbox;
        outbox.Attach(*prefs);
        EXPECT_FALSE(prefs->HasKey("mark"));
        EXPECT_EQ(outbox.Size(), 0u);
        prefs->SetInt("mark", 1);
        outbox.Append("inhouse", "bi_install", "{}", OutboxState::Pending);
        prefs->Flush();
        EXPECT_EQ(outbox.StoredPending("inhouse", 10).size(), 1u);
    }
    auto prefs = Open();
    AnalyticsOutbox outbox;
    outbox.Attach(*prefs);
    EXPECT_EQ(prefs->GetInt("mark"), 1);
    ASSERT_EQ(outbox.Size(), 1u);
    EXPECT_EQ(outbox.Rows().front().name, "bi_install");
}

TEST_F(AnalyticsOutboxTest, StatesEventIdsAndDeviceIdPersistAndSurviveDeleteAll) {
    std::string eventId, deviceId;
    {
        auto prefs = Open();
        AnalyticsOutbox outbox;
        outbox.Attach(*prefs);
        const auto id = outbox.Append("inhouse", "a", R"({"x":1})", OutboxState::Pending);
        outbox.Append("inhouse", "b", "{}", OutboxState::Pending);
        prefs->Flush();
        // The row is already on disk as Pending, so its new state needs the second flush.
        // DeleteAll comes between the two to show that it spares both the rows and the change
        // still waiting.
        outbox.MarkSent({id});
        prefs->DeleteAll();
        prefs->Flush();
        eventId = outbox.Rows().front().eventId;
        deviceId = outbox.DeviceId();
    }
    auto prefs = Open();
    AnalyticsOutbox outbox;
    outbox.Attach(*prefs);
    const auto rows = outbox.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].eventId, eventId);
    EXPECT_EQ(rows[0].state, OutboxState::Sent);
    EXPECT_EQ(rows[0].params, R"({"x":1})");
    EXPECT_EQ(rows[1].state, OutboxState::Pending);
    EXPECT_EQ(outbox.DeviceId(), deviceId);
}

TEST_F(AnalyticsOutboxTest, WhenFullDeliveredRowsGoFirstThenTheOldestPending) {
    auto prefs = Open();
    AnalyticsOutbox outbox(3);
    outbox.Attach(*prefs);
    outbox.Append("inhouse", "p1", "{}", OutboxState::Pending);
    outbox.Append("bytebrew", "s1", "{}", OutboxState::Sent);
    outbox.Append("inhouse", "p2", "{}", OutboxState::Pending);
    prefs->Flush();
    outbox.Append("inhouse", "p3", "{}", OutboxState::Pending); // s1 goes
    outbox.Append("inhouse", "p4", "{}", OutboxState::Pending); // nothing delivered left: p1 goes
    prefs->Flush();
    std::vector<std::string> names;
    for (const auto& row : outbox.Rows())
        names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"p2", "p3", "p4"}));
    // This outbox is not given the limit of three, so its count tells what the store holds: rows
    // pushed out of memory must have left the store too.
    AnalyticsOutbox reread;
    reread.Attach(*prefs);
    EXPECT_EQ(reread.Size(), 3u);
}

} // namespace
