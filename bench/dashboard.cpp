// The studio dashboard over a store of 1,000,000 events from 10,000 players: each query and the
// whole page. The store is made once (its events through the real receiver) and kept in the
// temporary folder for later runs.
#include "tools/content-server/Dashboard.h"
#include "tools/content-server/EventIngest.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// Players times EventsPerPlayer is the million events of the store; that holds because PlayerBatch
// pads or stops each batch at exactly EventsPerPlayer.
constexpr int Players = 10000;
constexpr int EventsPerPlayer = 100;
constexpr int Days = 30;

// Day 0 is 2026-03-01 and day 31 is 2026-04-01, so Utc(0, 7) gives 2026-03-01T00:00:07.000Z.
std::string Utc(int day, int second) {
    char text[64];
    std::snprintf(text, sizeof text, "2026-%02d-%02dT%02d:%02d:%02d.000Z", 3 + day / 31, 1 + day % 31,
                  (second / 3600) % 24, (second / 60) % 60, second % 60);
    return text;
}

// One player's life: sessions on some days after an install day; each session a load, then levels
// started and completed, failed or left, hints now and then, adverts after some levels.
nlohmann::json PlayerBatch(int player, std::mt19937& random) {
    nlohmann::json events = nlohmann::json::array();
    const std::string lang = player % 5 == 0 ? "ru" : "en";
    int day = static_cast<int>(random() % 20), level = 1, n = 0, second = 0;
    const auto add = [&](const char* name, nlohmann::json params) {
        // Player and running number together keep event ids unique across the store. The seconds
        // carry on from day to day, so a player's 100 events end at 700 s, 00:11:40, and never
        // reach midnight.
        events.push_back({{"event_id", std::to_string(player) + "-" + std::to_string(n++)},
                          {"name", name},
                          {"utc", Utc(day, second += 7)},
                          {"params", std::move(params)}});
    };
    const auto levelParams = [&] {
        char id[16];
        // The id counts levels from 0 while level_number counts from 1: an English player's level
        // 1 is en_0000.
        std::snprintf(id, sizeof id, "%s_%04d", lang.c_str(), level - 1);
        return nlohmann::json{{"level_number", level}, {"level_id", id}, {"is_online_session", true}};
    };
    while (n < EventsPerPlayer - 10 && day < Days) {
        add("game_complete_load", levelParams());
        // One level adds at most five events: start, hint, completion and two adverts. Begun at 95
        // events at the latest, it ends at 100 or fewer, so the batch cannot overshoot.
        for (int played = 0; played < 6 && n < EventsPerPlayer - 4; ++played) {
            add("game_start_level", levelParams());
            if (random() % 4 == 0) add("game_hint_used", levelParams());
            const unsigned outcome = random() % 10;
            // Outcomes 0 to 6 complete the level, 7 and 8 fail it and 9 leaves it. Only completion
            // raises the level, so the others start the same one again.
            if (outcome < 7) {
                add("game_complete_level", levelParams());
                ++level;
                if (random() % 3 == 0) add("ad_interstitial_show", {{"placement", "game_end"}});
                if (random() % 3 == 0)
                    add("ad_impression_show_max", {{"placement", "game_end"}, {"revenue", 0.004}});
            } else {
                add(outcome < 9 ? "game_fail_level" : "game_exit_level", levelParams());
                if (random() % 2 == 0) add("ad_rewarded_show", {{"placement", "more_live"}});
            }
        }
        day += 1 + static_cast<int>(random() % 4);
    }
    // A player who runs out of days first is filled up with one load a day, which may pass Days.
    while (n < EventsPerPlayer)
        add("game_complete_load", levelParams()), ++day;
    return {{"batch_id", "b" + std::to_string(player)},
            {"device_id", "device-" + std::to_string(player)},
            {"events", events}};
}

const std::filesystem::path& Store() {
    static const std::filesystem::path file = [] {
        // An existing file is reused unchecked, so a change to PlayerBatch or the constants shows
        // only under a new file name or once the old file is deleted.
        const auto path = std::filesystem::temp_directory_path() / "quadrix-bench-dashboard-v3.db";
        if (std::filesystem::exists(path)) return path;
        // Built under another name and renamed at the end, so an interrupted run never leaves a
        // half-filled store that later runs would accept.
        const auto making = path.string() + ".making";
        std::filesystem::remove(making);
        {
            Tools::EventIngest ingest(making);
            // The fixed seed gives the same events on every build. All players draw from this one
            // generator in turn, so an extra draw for one changes all that follow.
            std::mt19937 random(7);
            for (int p = 0; p < Players; ++p)
                ingest.Store(PlayerBatch(p, random).dump());
        }
        std::filesystem::rename(making, path);
        return path;
    }();
    return file;
}

// The first call may build the whole store, so benchmarks call this before their timed loop.
// Read-only, because the file outlives the run; the caller closes the handle.
sqlite3* Open() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

void BM_DashboardQueries(benchmark::State& state) {
    sqlite3* db = Open();
    Tools::DashboardFigures figures;
    for (auto _ : state)
        benchmark::DoNotOptimize(figures = Tools::QueryDashboard(db, {}));
    // These per-query times come from the last iteration alone, not an average.
    for (const auto& [name, ms] : figures.queryMs)
        state.counters[name + "_ms"] = ms;
    sqlite3* count = db;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(count, "SELECT COUNT(*), COUNT(DISTINCT device_id) FROM events", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) {
        state.counters["events"] = double(sqlite3_column_int64(s, 0));
        state.counters["players"] = double(sqlite3_column_int64(s, 1));
    }
    // The statement must go first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_DashboardQueries)->Unit(benchmark::kMillisecond);

void BM_DashboardPage(benchmark::State& state) {
    sqlite3* db = Open();
    for (auto _ : state) {
        const auto figures = Tools::QueryDashboard(db, {});
        benchmark::DoNotOptimize(Tools::DashboardPage(figures, {}));
    }
    sqlite3_close(db);
}
BENCHMARK(BM_DashboardPage)->Unit(benchmark::kMillisecond);

void BM_DashboardPageOneLanguageAndRange(benchmark::State& state) {
    sqlite3* db = Open();
    for (auto _ : state) {
        // Russian is every fifth player, 2,000 of the 10,000.
        const auto figures = Tools::QueryDashboard(db, {"2026-03-05", "2026-03-20", "ru"});
        benchmark::DoNotOptimize(Tools::DashboardPage(figures, {}));
    }
    sqlite3_close(db);
}
BENCHMARK(BM_DashboardPageOneLanguageAndRange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
