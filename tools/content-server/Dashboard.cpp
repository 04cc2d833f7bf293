/*
 * Answers the dashboard requests with figures read from the event store's SQLite summary tables.
 * For each request a handler opens its own read-only connection, turns the query parameters into a
 * checked filter, runs the queries one after another into a single DashboardFigures, and renders
 * that as JSON or HTML. Query binds the filter to the same three parameter numbers in each
 * statement, so the SQL fragments for days and language can be shared. A refused filter ends as
 * status 400, and an exception from a query or from rendering as 500.
 */
#include "tools/content-server/Dashboard.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <set>
#include <stdexcept>

namespace Tools {
namespace {

constexpr std::size_t TroubleShown = 10;
// Levels started fewer times than this say little about where players stop.
constexpr long TroubleMinStarts = 10;

// One prepared statement with the filter bound as ?1 from, ?2 to, ?3 lang.
class Query {
public:
    // When preparing fails, _s stays null, so throwing here leaks no statement although the
    // destructor does not run for a half-built object.
    Query(sqlite3* db, const char* sql, const DashboardFilter& filter) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_s, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("dashboard query: ") + sqlite3_errmsg(db));
        // SQLITE_TRANSIENT makes SQLite copy the text, so the filter may be gone before the first
        // step. Binding a number the SQL lacks returns an error that is ignored here; the adverts
        // query, for one, has no ?3.
        sqlite3_bind_text(_s, 1, filter.from.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(_s, 2, filter.to.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(_s, 3, filter.lang.c_str(), -1, SQLITE_TRANSIENT);
    }
    ~Query() { sqlite3_finalize(_s); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True with a row ready to read, false at the end. Other results throw, so an interrupted read
    // is not taken for a short or empty figure.
    bool Next() {
        const int rc = sqlite3_step(_s);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("dashboard query: ") + sqlite3_errmsg(_db));
        return false;
    }
    void Bind(int index, int value) { sqlite3_bind_int(_s, index, value); }
    // A NULL column reads as an empty string, because a std::string cannot be built from a null
    // pointer.
    std::string Text(int column) const {
        const auto* t = sqlite3_column_text(_s, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    long Int(int column) const { return static_cast<long>(sqlite3_column_int64(_s, column)); }
    double Real(int column) const { return sqlite3_column_double(_s, column); }

private:
    sqlite3* _db;
    sqlite3_stmt* _s = nullptr;
};

// Days are yyyy-mm-dd text, whose alphabetical order is also date order, so string comparison is
// enough for the range. An empty bound turns its half of the condition off, and QX_LANG works the
// same way; once a language is given, rows with a NULL lang drop out.
#define QX_DAYS "(?1 = '' OR day >= ?1) AND (?2 = '' OR day <= ?2)"
#define QX_LANG "(?3 = '' OR lang = ?3)"

template <typename F> void Timed(DashboardFigures& figures, const char* name, F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    figures.queryMs[name] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The table holds one row per device and day, so COUNT(*) counts distinct devices. A day without
// rows is left out, not returned as zero.
void QueryDays(sqlite3* db, const DashboardFilter& f, DashboardFigures& out) {
    Query q(db,
            "SELECT day, COUNT(*), SUM(sessions) FROM player_days WHERE " QX_DAYS " AND " QX_LANG
            " GROUP BY day ORDER BY day",
            f);
    while (q.Next()) {
        out.players.push_back({q.Text(0), double(q.Int(1))});
        out.sessions.push_back({q.Text(0), double(q.Int(2))});
    }
}

// The inner query finds each device's highest level in the range and the outer one counts devices
// per highest level, top first. Adding up from the top gives the funnel: with one player at level
// 5 and two at level 3, levels 5 and 4 get 1, and levels 3, 2 and 1 get 3.
void QueryReached(sqlite3* db, const DashboardFilter& f, DashboardFigures& out) {
    Query q(db,
            "SELECT m, COUNT(*) FROM (SELECT MAX(max_level) AS m FROM player_days WHERE max_level > 0 "
            "AND " QX_DAYS " AND " QX_LANG " GROUP BY device_id) GROUP BY m ORDER BY m DESC",
            f);
    // A player who reached level m reached every level before it.
    std::vector<std::pair<int, long>> highest;
    while (q.Next())
        highest.emplace_back(static_cast<int>(q.Int(0)), q.Int(1));
    if (highest.empty()) return;
    // One slot per level from 1 to the highest, so level n sits at index n - 1 in rising order.
    // FunnelPositions relies on this when it takes the last element as the highest level.
    out.reached.resize(static_cast<std::size_t>(highest.front().first));
    long players = 0;
    std::size_t next = 0;
    for (int level = highest.front().first; level >= 1; --level) {
        while (next < highest.size() && highest[next].first >= level)
            players += highest[next++].second;
        out.reached[static_cast<std::size_t>(level - 1)] = {level, double(players)};
    }
}

void QueryLevels(sqlite3* db, const DashboardFilter& f, DashboardFigures& out) {
    Query q(db,
            "SELECT level, SUM(starts), SUM(fails), SUM(exits), SUM(hints) FROM level_days WHERE " QX_DAYS
            " AND " QX_LANG " GROUP BY level ORDER BY level",
            f);
    std::vector<LevelTrouble> levels;
    while (q.Next()) {
        const int level = static_cast<int>(q.Int(0));
        levels.push_back({level, q.Int(1), q.Int(2), q.Int(3), 0});
        // Hints are collected before the start limits below, so a level with few or no starts
        // still shows its hints.
        if (q.Int(4) > 0) out.hints.push_back({level, double(q.Int(4))});
    }
    // If no level reaches the minimum, as in a nearly empty store or a narrow range, the minimum
    // is dropped and levels with fewer starts are ranked after all.
    const bool enough =
        std::any_of(levels.begin(), levels.end(), [](auto& l) { return l.starts >= TroubleMinStarts; });
    for (auto& l : levels) {
        // Zero starts must be skipped because the rate divides by them. They occur when a fail or
        // exit falls inside the range but its start does not.
        if (l.starts == 0 || (enough && l.starts < TroubleMinStarts)) continue;
        // With 20 starts, 4 fails and 2 exits the rate is 0.3. Nothing caps it at 1.
        l.rate = double(l.fails + l.exits) / double(l.starts);
        out.trouble.push_back(l);
    }
    // The rows arrive in level order, and a stable sort keeps that order between equal rates. The
    // cut to TroubleShown has to come after it.
    std::stable_sort(out.trouble.begin(), out.trouble.end(),
                     [](auto& a, auto& b) { return a.rate > b.rate; });
    if (out.trouble.size() > TroubleShown) out.trouble.resize(TroubleShown);
}

// Adverts carry no level, so their figures are for every content language.
void QueryAdverts(sqlite3* db, const DashboardFilter& f, DashboardFigures& out) {
    // Revenue can be summed over all three names because the schema's trigger stores it as 0 for
    // names other than ad_impression_show_max.
    Query q(db,
            "SELECT day, SUM(CASE WHEN name = 'ad_rewarded_show' THEN count ELSE 0 END), "
            "SUM(CASE WHEN name = 'ad_interstitial_show' THEN count ELSE 0 END), SUM(revenue) FROM name_days "
            "WHERE " QX_DAYS
            " AND name IN ('ad_rewarded_show', 'ad_interstitial_show', 'ad_impression_show_max') "
            "GROUP BY day ORDER BY day",
            f);
    while (q.Next()) {
        out.rewarded.push_back({q.Text(0), double(q.Int(1))});
        out.interstitials.push_back({q.Text(0), double(q.Int(2))});
        out.revenue.push_back({q.Text(0), q.Real(3)});
    }
}

// Of the players who installed in the range, long enough before the store's last day, the share
// with a session on day N after the install.
void QueryRetention(sqlite3* db, const DashboardFilter& f, DashboardFigures& out) {
    // One pass over the cohort: eligible and returned for each day, by the player's own rows.
    const auto back = [](int n) {
        // Each comparison gives 1 or 0 per player, so SUM counts the players for whom it holds.
        // The day number comes from the fixed calls below, not from the request.
        const std::string d = std::to_string(n);
        return "SUM(age >= " + d + "), SUM(age >= " + d +
               " AND EXISTS(SELECT 1 FROM player_days p WHERE p.device_id = c.device_id AND p.day = "
               "date(c.first_day, '+" +
               d + " day') AND p.sessions > 0))";
    };
    // Age runs from the install to the last day in the whole store, whatever the filter says: a
    // player installed three days before it is eligible for days 1 and 3 but not 7. The filter
    // picks players by install day and language, so the return visit itself may fall after 'to'.
    const std::string sql =
        "SELECT " + back(1) + ", " + back(3) + ", " + back(7) +
        " FROM (SELECT device_id, first_day, julianday((SELECT MAX(day) FROM player_days)) - "
        "julianday(first_day) AS age FROM devices WHERE (?1 = '' OR first_day >= ?1) AND "
        "(?2 = '' OR first_day <= ?2) AND " QX_LANG ") c";
    Query q(db, sql.c_str(), f);
    // An aggregate without GROUP BY gives exactly one row. With no players its sums are NULL,
    // which Int reads as 0.
    q.Next();
    int column = 0;
    for (const int day : {1, 3, 7}) {
        // Columns come in pairs, eligible then returned, in the order of the back() calls; the day
        // list here must match that order.
        const long eligible = q.Int(column++), returned = q.Int(column++);
        out.retention.push_back({day, eligible, returned});
    }
}

#undef QX_DAYS
#undef QX_LANG

bool IsDay(const std::string& text) {
    static const std::regex shape("[0-9]{4}-[0-9]{2}-[0-9]{2}");
    if (!std::regex_match(text, shape)) return false;
    std::tm tm{};
    tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    tm.tm_mday = std::stoi(text.substr(8, 2));
    // timegm rewrites its argument into a real date, so 30 February comes back as a day in March
    // and no longer equals the copy that was typed in.
    std::tm check = tm;
    timegm(&check);
    return check.tm_mday == tm.tm_mday && check.tm_mon == tm.tm_mon && check.tm_year == tm.tm_year;
}

} // namespace

// Stops at the first parameter it refuses and puts the reason in error; on success error is left
// untouched.
std::optional<DashboardFilter> ParseDashboardFilter(const std::multimap<std::string, std::string>& params,
                                                    const std::vector<std::string>& languages,
                                                    std::string& error) {
    DashboardFilter filter;
    for (const auto& [key, value] : params) {
        if (params.count(key) > 1) {
            error = "'" + key + "' is given more than once";
            return std::nullopt;
        }
        if (key == "from" || key == "to") {
            // An empty value is accepted as no limit, since the page's form also sends the fields
            // left blank.
            if (!value.empty() && !IsDay(value)) {
                error = "'" + key + "' must be a date written yyyy-mm-dd, not '" + value + "'";
                return std::nullopt;
            }
            (key == "from" ? filter.from : filter.to) = value;
        } else if (key == "lang") {
            if (!value.empty() && std::find(languages.begin(), languages.end(), value) == languages.end()) {
                error = "unknown content language '" + value + "'";
                return std::nullopt;
            }
            filter.lang = value;
        } else {
            error = "unknown filter '" + key + "' (known: from, to, lang)";
            return std::nullopt;
        }
    }
    if (!filter.from.empty() && !filter.to.empty() && filter.from > filter.to) {
        error = "'from' " + filter.from + " is after 'to' " + filter.to;
        return std::nullopt;
    }
    return filter;
}

std::vector<std::string> DashboardLanguages(sqlite3* db) {
    // These two are offered even when the store has no players; the set removes duplicates and
    // gives a sorted list.
    std::set<std::string> languages{"en", "ru"};
    Query q(db, "SELECT DISTINCT lang FROM devices WHERE lang IS NOT NULL AND lang <> ''", {});
    while (q.Next())
        languages.insert(q.Text(0));
    return {languages.begin(), languages.end()};
}

DashboardFigures QueryDashboard(sqlite3* db, const DashboardFilter& filter) {
    DashboardFigures figures;
    Timed(figures, "languages", [&] { figures.languages = DashboardLanguages(db); });
    Timed(figures, "days", [&] { QueryDays(db, filter, figures); });
    Timed(figures, "reached", [&] { QueryReached(db, filter, figures); });
    Timed(figures, "levels", [&] { QueryLevels(db, filter, figures); });
    Timed(figures, "adverts", [&] { QueryAdverts(db, filter, figures); });
    Timed(figures, "retention", [&] { QueryRetention(db, filter, figures); });
    return figures;
}

std::string DashboardJson(const DashboardFigures& f, const DashboardFilter& filter) {
    using nlohmann::json;
    const auto days = [](const std::vector<DayFigure>& v) {
        // Starting from json::array() makes an empty list come out as [] instead of null.
        json a = json::array();
        for (const auto& d : v)
            a.push_back({{"day", d.day}, {"value", d.value}});
        return a;
    };
    const auto levels = [](const std::vector<LevelFigure>& v) {
        json a = json::array();
        for (const auto& l : v)
            a.push_back({{"level", l.level}, {"value", l.value}});
        return a;
    };
    json trouble = json::array(), retention = json::array();
    for (const auto& t : f.trouble)
        trouble.push_back({{"level", t.level},
                           {"starts", t.starts},
                           {"fails", t.fails},
                           {"exits", t.exits},
                           {"rate", t.rate}});
    // The share is 0 both when nobody was eligible and when nobody returned; eligible tells the
    // two apart.
    for (const auto& r : f.retention)
        retention.push_back({{"day", r.day},
                             {"eligible", r.eligible},
                             {"returned", r.returned},
                             {"share", r.eligible ? double(r.returned) / double(r.eligible) : 0.0}});
    return json{{"filter", {{"from", filter.from}, {"to", filter.to}, {"lang", filter.lang}}},
                {"players_per_day", days(f.players)},
                {"sessions_per_day", days(f.sessions)},
                {"level_reached", levels(f.reached)},
                {"level_trouble", trouble},
                {"retention", retention},
                {"hints_per_level", levels(f.hints)},
                {"rewarded_per_day", days(f.rewarded)},
                {"interstitials_per_day", days(f.interstitials)},
                {"revenue_per_day", days(f.revenue)},
                {"languages", f.languages},
                {"query_ms", f.queryMs}}
        .dump();
}

// The handlers outlive this call, so each holds its own copy of the path and of the flag that
// picks JSON or HTML.
void AddDashboardRoutes(httplib::Server& server, std::filesystem::path file) {
    const auto handler = [file](bool asJson) {
        return [file, asJson](const httplib::Request& req, httplib::Response& res) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                // SQLite can hand back a handle even when opening fails, and it still has to be
                // closed; closing null does nothing.
                sqlite3_close(db);
                res.status = 500;
                res.set_content("the events store cannot be read", "text/plain; charset=utf-8");
                return;
            }
            sqlite3_busy_timeout(db, 2000);
            try {
                std::string error;
                const auto filter = ParseDashboardFilter({req.params.begin(), req.params.end()},
                                                         DashboardLanguages(db), error);
                if (!filter) {
                    res.status = 400;
                    res.set_content(error + "\n", "text/plain; charset=utf-8");
                } else {
                    const auto figures = QueryDashboard(db, *filter);
                    if (asJson)
                        res.set_content(DashboardJson(figures, *filter), "application/json");
                    else
                        res.set_content(DashboardPage(figures, *filter), "text/html; charset=utf-8");
                }
            } catch (const std::exception& e) {
                res.status = 500;
                res.set_content(e.what(), "text/plain; charset=utf-8");
            }
            // Reached after success, a refused filter and a caught exception alike. The Query
            // objects are local to the functions called above, so their statements are already
            // finalized, without which sqlite3_close would refuse to close.
            sqlite3_close(db);
        };
    };
    server.Get("/dashboard", handler(false));
    server.Get("/dashboard.json", handler(true));
}

} // namespace Tools
