/*
 * Checks the dashboard's figures, page and JSON against a small event store whose results can be
 * worked out by hand. StoreFixture writes the events through EventIngest, DashboardTest opens the
 * same database file read-only for QueryDashboard, and DashboardServerTest adds a server so that
 * the figures are also fetched over HTTP. The query, page and browser tests take their expected
 * numbers from that one fixture, so a changed event can shift them together. Two tests use stores
 * of their own: one holding only a raw events table and one without events. The browser test needs
 * a chromium command on the path.
 */
#include "tools/content-server/Dashboard.h"
#include "tools/content-server/ContentServer.h"
#include "tools/content-server/EventIngest.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <regex>

#include <unistd.h>

namespace {

using nlohmann::json;

// A level event with the parameters the game sends.
json LevelEvent(const std::string& id, const std::string& name, int level, const std::string& lang,
                const std::string& utc) {
    // level_number counts from one and level_id from zero, so level 5 in "en" gives "en_0004". No
    // other field of the event names the language, so a language filter has only this prefix to go
    // by.
    char levelId[32];
    std::snprintf(levelId, sizeof levelId, "%s_%04d", lang.c_str(), level - 1);
    return {{"event_id", id},
            {"name", name},
            {"utc", utc},
            {"params", {{"level_number", level}, {"level_id", levelId}, {"is_online_session", true}}}};
}

// A negative revenue means the event carries none, and the parameter is then left out altogether.
// A revenue of 0 would still be written.
json AdEvent(const std::string& id, const std::string& name, const std::string& utc, double revenue = -1) {
    json e{{"event_id", id}, {"name", name}, {"utc", utc}, {"params", {{"placement", "more_hint"}}}};
    if (revenue >= 0) e["params"]["revenue"] = revenue;
    return e;
}

// The batch id depends on the device alone, so both batches of A, and the resend of C, repeat an
// id already used. The expected figures therefore hold only if repeats are recognised by event_id
// and not by batch_id.
std::string Batch(const std::string& device, const std::vector<json>& events) {
    return json{{"batch_id", device + "-batch"}, {"device_id", device}, {"events", events}}.dump();
}

// Four players whose figures are worked out by hand in the tests below.
//   A (en): installs 03-01, plays levels 1-3 (fails 3), back on day 1 (leaves 3) and day 3 (level 4).
//   B (en): installs 03-01, leaves level 1, never comes back.
//   C (en): installs 03-02, completes 1, uses a hint on 2 and fails it; one event sent twice.
//   D (ru): installs 03-01, starts level 1.
void StoreFixture(Tools::EventIngest& ingest) {
    // Nobody plays on 03-03. The expected lists have no entry for that day, so a day without
    // events is left out and not shown as zero.
    const std::string d1 = "2026-03-01T10:00:00.000Z", d2 = "2026-03-02T10:00:00.000Z",
                      d4 = "2026-03-04T10:00:00.000Z";
    ingest.Store(
        Batch("A", {LevelEvent("a1", "game_complete_load", 1, "en", d1),
                    LevelEvent("a2", "game_start_level", 1, "en", d1),
                    LevelEvent("a3", "game_complete_level", 1, "en", d1),
                    LevelEvent("a4", "game_start_level", 2, "en", d1),
                    LevelEvent("a5", "game_complete_level", 2, "en", d1),
                    LevelEvent("a6", "game_start_level", 3, "en", d1),
                    LevelEvent("a7", "game_fail_level", 3, "en", d1), AdEvent("a8", "ad_rewarded_show", d1),
                    AdEvent("a9", "ad_impression_show_max", d1, 0.02)}));
    // Continuing a level counts as a start in the trouble rate: level 3 has a6 and a11 as its two
    // starts, against the fail a7 and the exit a12.
    ingest.Store(Batch("A", {LevelEvent("a10", "game_complete_load", 3, "en", d2),
                             LevelEvent("a11", "game_continue_level", 3, "en", d2),
                             LevelEvent("a12", "game_exit_level", 3, "en", d2),
                             LevelEvent("a13", "game_complete_load", 4, "en", d4),
                             LevelEvent("a14", "game_start_level", 4, "en", d4)}));
    ingest.Store(Batch("B", {LevelEvent("b1", "game_complete_load", 1, "en", d1),
                             LevelEvent("b2", "game_start_level", 1, "en", d1),
                             LevelEvent("b3", "game_exit_level", 1, "en", d1)}));
    const std::vector<json> c{LevelEvent("c1", "game_complete_load", 1, "en", d2),
                              LevelEvent("c2", "game_start_level", 1, "en", d2),
                              LevelEvent("c3", "game_complete_level", 1, "en", d2),
                              LevelEvent("c4", "game_start_level", 2, "en", d2),
                              LevelEvent("c5", "game_hint_used", 2, "en", d2),
                              LevelEvent("c6", "game_fail_level", 2, "en", d2),
                              AdEvent("c7", "ad_interstitial_show", d2),
                              AdEvent("c8", "ad_impression_show_max", d2, 0.05)};
    ingest.Store(Batch("C", c));
    // c[5] is c6, the fail on level 2. Counted twice it would raise that level's rate from 1 of 2
    // to 2 of 2 and put it level with level 3.
    ingest.Store(Batch("C", {c[5]})); // a resend after a lost answer
    ingest.Store(Batch("D", {LevelEvent("d1", "game_complete_load", 1, "ru", d1),
                             LevelEvent("d2", "game_start_level", 1, "ru", d1)}));
}

class DashboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // The inner scope destroys the writer before the read-only handle is opened, so the
            // queries see a finished store with no other connection on it.
            Tools::EventIngest ingest(_file);
            StoreFixture(ingest);
        }
        ASSERT_EQ(sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    // Runs even when an assertion in SetUp failed. sqlite3_close accepts the null pointer that _db
    // still holds if the open was never reached.
    void TearDown() override { sqlite3_close(_db); }

    Tools::DashboardFigures Query(Tools::DashboardFilter filter = {}) {
        return Tools::QueryDashboard(_db, filter);
    }

    TempDir _dir;
    // Initialised from _dir, so it must stay declared after it.
    std::filesystem::path _file = _dir / "events.db";
    sqlite3* _db = nullptr;
};

using Days = std::vector<std::pair<std::string, double>>;
using Levels = std::vector<std::pair<int, double>>;

// Turns the figures into plain pairs, which compare with == against the literal lists in the
// tests. The order is kept, so the comparisons check sorting as well.
Days AsDays(const std::vector<Tools::DayFigure>& v) {
    Days out;
    for (const auto& d : v)
        out.emplace_back(d.day, d.value);
    return out;
}
Levels AsLevels(const std::vector<Tools::LevelFigure>& v) {
    Levels out;
    for (const auto& l : v)
        out.emplace_back(l.level, l.value);
    return out;
}

// Players and sessions agree here because each player loads the game at most once a day: A, B and
// D on 03-01, A and C on 03-02, A alone on 03-04.
TEST_F(DashboardTest, FiguresOfTheWholeStore) {
    const auto f = Query();
    EXPECT_EQ(AsDays(f.players), (Days{{"2026-03-01", 3}, {"2026-03-02", 2}, {"2026-03-04", 1}}));
    EXPECT_EQ(AsDays(f.sessions), (Days{{"2026-03-01", 3}, {"2026-03-02", 2}, {"2026-03-04", 1}}));
    // Level 1 is reached by all four players, level 2 by A and C, levels 3 and 4 by A only.
    EXPECT_EQ(AsLevels(f.reached), (Levels{{1, 4}, {2, 2}, {3, 1}, {4, 1}}));
    ASSERT_EQ(f.trouble.size(), 4u);
    const std::vector<int> order{f.trouble[0].level, f.trouble[1].level, f.trouble[2].level,
                                 f.trouble[3].level};
    // Sorted by falling rate, not by level. Level 4 has one start and no fail or exit, so it comes
    // last with a rate of 0 but is still listed.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_DOUBLE_EQ(f.trouble[0].rate, 1.0);  // level 3: two starts, a fail and an exit
    EXPECT_DOUBLE_EQ(f.trouble[1].rate, 0.5);  // level 2: C fails once of two starts
    EXPECT_DOUBLE_EQ(f.trouble[2].rate, 0.25); // level 1: B leaves, of four starts
    EXPECT_EQ(AsLevels(f.hints), (Levels{{2, 1}}));
    // The three advert series share their days: 03-02 has no rewarded advert but appears with 0
    // because C saw other adverts then. 03-04 has no advert event and is missing.
    EXPECT_EQ(AsDays(f.rewarded), (Days{{"2026-03-01", 1}, {"2026-03-02", 0}}));
    EXPECT_EQ(AsDays(f.interstitials), (Days{{"2026-03-01", 0}, {"2026-03-02", 1}}));
    EXPECT_EQ(AsDays(f.revenue), (Days{{"2026-03-01", 0.02}, {"2026-03-02", 0.05}}));
    ASSERT_EQ(f.retention.size(), 3u);
    // Day 1: all four installed early enough, A came back. Day 3: C installed too late to count.
    EXPECT_EQ(std::pair(f.retention[0].eligible, f.retention[0].returned), std::pair(4L, 1L));
    // The store ends on 03-04. A, B and D installed three days before that and count, while C
    // would need 03-05. A is the one who returned.
    EXPECT_EQ(std::pair(f.retention[1].eligible, f.retention[1].returned), std::pair(3L, 1L));
    // Nobody installed long enough ago for the third interval, which stays in the list as 0 of 0.
    EXPECT_EQ(std::pair(f.retention[2].eligible, f.retention[2].returned), std::pair(0L, 0L));
    EXPECT_EQ(f.languages, (std::vector<std::string>{"en", "ru"}));
}

TEST_F(DashboardTest, LanguageAndRangeFilters) {
    // The filter fields are first day, last day and language, and an empty string leaves that one
    // open. Only D plays in Russian.
    const auto ru = Query({"", "", "ru"});
    EXPECT_EQ(AsDays(ru.players), (Days{{"2026-03-01", 1}}));
    EXPECT_EQ(AsLevels(ru.reached), (Levels{{1, 1}}));
    // D has no event after 03-01 and still counts as eligible for day 1, so the end of the data is
    // taken from the whole store and not from the filtered events.
    EXPECT_EQ(ru.retention[0].eligible, 1);

    // Both ends of the range are included, as A's visit on 03-04 shows.
    const auto later = Query({"2026-03-02", "2026-03-04", ""});
    EXPECT_EQ(AsDays(later.players), (Days{{"2026-03-02", 2}, {"2026-03-04", 1}}));
    // A's events in this range are on levels 3 and 4 only, yet A counts for levels 1 and 2 too: a
    // player counts for every level up to the highest one.
    EXPECT_EQ(AsLevels(later.reached), (Levels{{1, 2}, {2, 2}, {3, 1}, {4, 1}})); // A (4) and C (2)
    // A is active in the range but installed on 03-01, so the install day comes from the first
    // event in the store, not the first in the range.
    EXPECT_EQ(later.retention[0].eligible, 1) << "only C installed in the range";
}

TEST_F(DashboardTest, StoreMadeBeforeTheDashboardIsFilledWhenOpened) {
    TempDir dir;
    const auto file = dir / "old.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // This table has just the raw columns, with the level and language buried in the params text.
    // The rows go in through plain SQL, so nothing EventIngest does when storing has touched them.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE events(event_id TEXT PRIMARY KEY NOT NULL, batch_id TEXT, device_id TEXT, "
                     "name TEXT NOT NULL, params TEXT, utc TEXT, received TEXT);"
                     "INSERT INTO events VALUES('x1', 'b', 'X', 'game_complete_load', "
                     "'{\"level_number\":5,\"level_id\":\"en_0004\"}', '2026-05-01T00:00:00Z', '');"
                     "INSERT INTO events VALUES('x2', 'b', 'X', 'game_start_level', "
                     "'{\"level_number\":5,\"level_id\":\"en_0004\"}', '2026-05-01T00:00:01Z', '');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    // Constructing the receiver is the step that prepares the existing rows for the dashboard. The
    // read-only connection below could not do it.
    Tools::EventIngest ingest(file);
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto f = Tools::QueryDashboard(db, {});
    sqlite3_close(db);
    EXPECT_EQ(AsDays(f.sessions), (Days{{"2026-05-01", 1}}));
    // One player on level 5 gives an entry for each of the levels 1 to 5.
    EXPECT_EQ(f.reached.size(), 5u);
}

// query is appended to the path as it stands, question mark included. message is a fragment to
// look for in the answer, not the whole text.
struct RefusedFilter {
    const char* query;
    const char* message;
};

// Serves both TEST_P and TEST_F tests. GetParam may be called only in the TEST_P ones, as the
// others run without a parameter.
class DashboardServerTest : public DashboardTest, public ::testing::WithParamInterface<RefusedFilter> {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        _server.ServeEvents(std::make_shared<Tools::EventIngest>(_file));
        // Port 0 asks for any free port and the call returns the one taken, so test runs side by
        // side don't collide.
        _port = _server.Start(0);
        ASSERT_GT(_port, 0);
    }
    void TearDown() override {
        // The server stops first, while the database file and its folder still exist.
        _server.Stop();
        DashboardTest::TearDown();
    }
    httplib::Result Get(const std::string& path) { return httplib::Client("127.0.0.1", _port).Get(path); }

    Tools::ContentServer _server{_dir.Path()};
    int _port = 0;
};

TEST_P(DashboardServerTest, UnknownFilterValuesAreRefusedWithAMessage) {
    const auto res = Get(std::string("/dashboard") + GetParam().query);
    // The result is false when no answer came at all, and reading the status would then be
    // invalid.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_NE(res->body.find(GetParam().message), std::string::npos) << res->body;
}

// The cases cover an unknown language, a month 13, a word in place of a date, a range that runs
// backwards, an unknown key and a repeated key.
INSTANTIATE_TEST_SUITE_P(Filters, DashboardServerTest,
                         ::testing::Values(RefusedFilter{"?lang=xx", "unknown content language 'xx'"},
                                           RefusedFilter{"?from=2026-13-01", "yyyy-mm-dd"},
                                           RefusedFilter{"?to=yesterday", "yyyy-mm-dd"},
                                           RefusedFilter{"?from=2026-03-05&to=2026-03-01", "is after"},
                                           RefusedFilter{"?colour=red", "unknown filter 'colour'"},
                                           RefusedFilter{"?lang=en&lang=ru", "more than once"}));

TEST_F(DashboardServerTest, PageHasEveryChartWithItsPointsAndJsonTheSameFigures) {
    const auto page = Get("/dashboard?lang=en");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 200);
    for (const char* chart : {"players", "sessions", "funnel", "trouble", "retention", "hints", "rewarded",
                              "interstitials", "revenue"})
        EXPECT_NE(page->body.find(std::string("<svg id=\"") + chart + "\""), std::string::npos) << chart;
    // A and C reached level 2 and only A reached level 4, so these two lines also check the plural
    // and the singular.
    EXPECT_NE(page->body.find("<title>level 2 (tutorial): 2 players</title>"), std::string::npos);
    EXPECT_NE(page->body.find("<title>level 4: 1 player</title>"), std::string::npos);
    EXPECT_EQ(page->body.find("<script"), std::string::npos);

    const auto data = Get("/dashboard.json?lang=en");
    ASSERT_TRUE(data);
    const auto figures = json::parse(data->body);
    EXPECT_EQ(figures["players_per_day"][0]["value"], 2); // A and B on 03-01
    EXPECT_EQ(figures["level_reached"].size(), 4u);
}

TEST(DashboardEmptyStore, ShowsEmptyChartsNotAnError) {
    TempDir dir;
    Tools::ContentServer server(dir.Path());
    server.ServeEvents(std::make_shared<Tools::EventIngest>(dir / "events.db"));
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const auto res = httplib::Client("127.0.0.1", port).Get("/dashboard");
    // Stopping before the assertions is possible because the result owns its status and body.
    server.Stop();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("No events in this range"), std::string::npos);
}

} // namespace

namespace {

// Runs a command and gives what it printed on standard output.
std::string Output(const std::string& command) {
    // If the command can't be started the result is empty, and its exit status is dropped, so
    // callers must judge by the text.
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

std::size_t Count(const std::string& text, const std::regex& pattern) {
    // Counts matches that don't overlap. The iterators refer to text and pattern, so both must
    // outlive this expression.
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The page as a real browser loads it: every chart is there with its data points, and the
// screenshot shows it (build/.../dashboard.png, copied to docs/screenshots/).
TEST_F(DashboardServerTest, RealBrowserShowsEveryChart) {
    const std::string url = "http://127.0.0.1:" + std::to_string(_port) + "/dashboard";
    // A fresh profile inside the temporary folder keeps browser state from leaking between runs.
    const std::string profile = (_dir / "chromium-profile").string();
    const std::string screenshot = std::string(QUADRIX_BINARY_DIR) + "/dashboard.png";
    // Headless and quiet: no first-run, sync, component or background traffic.
    std::string chromium = "chromium --headless --disable-gpu --disable-quic --no-first-run "
                           "--disable-background-networking --disable-component-update --disable-sync "
                           "--hide-scrollbars --user-data-dir=" +
                           profile;
    if (::geteuid() == 0) chromium += " --no-sandbox"; // chromium refuses to start as root otherwise
    const std::string dom = Output(chromium + " --dump-dom '" + url + "' 2>/dev/null");
    // Also stops the test here when chromium is missing, since the output is then empty.
    ASSERT_NE(dom.find("<h1>Quadrix dashboard</h1>"), std::string::npos) << "chromium did not load the page";
    for (const char* chart : {"players", "sessions", "funnel", "trouble", "retention", "hints", "rewarded",
                              "interstitials", "revenue"})
        EXPECT_NE(dom.find(std::string("<svg id=\"") + chart + "\""), std::string::npos) << chart;
    // Points: 3 days twice, 4 levels reached, 4 troubled levels, 3 retention days, 1 hinted level,
    // 2 advert days three times.
    EXPECT_EQ(Count(dom, std::regex("<rect class=\"bar[^\"]*\" data-value=")),
              3u + 3 + 4 + 4 + 3 + 1 + 2 + 2 + 2);
    // Removes the picture of an earlier run, which would otherwise satisfy the size check even if
    // no new one was written.
    std::filesystem::remove(screenshot);
    Output(chromium + " --window-size=1000,3150 --screenshot=" + screenshot + " '" + url + "' 2>/dev/null");
    // file_size throws for a missing file, so absence is turned into size 0 and fails the
    // comparison instead.
    EXPECT_GT(std::filesystem::exists(screenshot) ? std::filesystem::file_size(screenshot) : 0u, 10000u);
}

} // namespace
