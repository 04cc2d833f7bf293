/*
 * Checks that a flush hook's writes and the store's own values are committed together or not at
 * all. The hook writes to a side table over the store's connection and can be told to throw
 * afterwards. One test drives a failed flush, a repeated one that succeeds, and then closes and
 * reopens the store.
 */
#include "../../support/TempDir.h"
#include "engine/Io/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

// A table beside the values, written in the store's flush.
struct CounterHook final : Engine::Prefs::FlushHook {
    bool HasPendingChanges() const override { return pending; }
    void Write(sqlite3& db) override {
        sqlite3_exec(&db, "CREATE TABLE IF NOT EXISTS side(n INTEGER); INSERT INTO side VALUES(1);", nullptr,
                     nullptr, nullptr);
        // Thrown after the insert, so there is something to roll back.
        if (fail) throw std::runtime_error("side table full");
    }
    void Committed() override {
        pending = false;
        ++commits;
    }
    void Detached() override { detached = true; }
    bool pending = true, fail = false, detached = false;
    int commits = 0;
};

int SideRows(Engine::Prefs& prefs) {
    sqlite3_stmt* s = nullptr;
    // Preparing fails while the table doesn't exist, which counts as no rows.
    if (sqlite3_prepare_v2(&prefs.Connection(), "SELECT COUNT(*) FROM side", -1, &s, nullptr) != SQLITE_OK)
        return 0;
    sqlite3_step(s);
    const int n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
}

TEST(PrefsFlushHookTest, AFailingHookRollsBackTheWholeFlushAndKeepsEverythingPending) {
    TempDir dir;
    // Declared outside the inner scope, because the store still calls Detached on it while
    // closing.
    CounterHook hook;
    {
        Engine::Prefs prefs(dir / "prefs.db");
        prefs.AddFlushHook(hook);
        EXPECT_TRUE(prefs.HooksHavePendingChanges());
        prefs.SetInt("mark", 1);
        hook.fail = true;
        // The hook's runtime_error reaches the caller as a PrefsError.
        EXPECT_THROW(prefs.Flush(), Engine::PrefsError);
        EXPECT_TRUE(prefs.HasPendingChanges());
        EXPECT_EQ(hook.commits, 0);
        EXPECT_EQ(SideRows(prefs), 0);
        hook.fail = false;
        prefs.Flush();
        EXPECT_EQ(hook.commits, 1);
        EXPECT_FALSE(prefs.HasPendingChanges());
        // One row, not two: the insert of the failed attempt is gone.
        EXPECT_EQ(SideRows(prefs), 1);
    }
    EXPECT_TRUE(hook.detached); // the closing store lets go of it
    Engine::Prefs reopened(dir / "prefs.db");
    EXPECT_EQ(reopened.GetInt("mark"), 1);
}

} // namespace
