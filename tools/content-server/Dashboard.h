#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
namespace httplib {
class Server;
}

namespace Tools {

// What the dashboard is asked to show: a day range (yyyy-mm-dd, both ends included) and a
// content language; empty means no limit.
struct DashboardFilter {
    std::string from, to, lang;
};

struct DayFigure {
    std::string day;
    double value = 0;
};

struct LevelFigure {
    int level = 0;
    double value = 0;
};

struct LevelTrouble {
    int level = 0;
    long starts = 0, fails = 0, exits = 0;
    double rate = 0; // (fails + exits) / starts
};

struct RetentionFigure {
    int day = 0;       // 1, 3, 7
    long eligible = 0; // players installed at least that many days before the store's last day
    long returned = 0; // of them, players with a session on that day after install
};

struct DashboardFigures {
    std::vector<DayFigure> players, sessions, rewarded, interstitials, revenue;
    std::vector<LevelFigure> reached, hints;
    std::vector<LevelTrouble> trouble; // most troubled first
    std::vector<RetentionFigure> retention;
    std::vector<std::string> languages; // content languages in the store
    // Milliseconds each query took, by figure name.
    std::map<std::string, double> queryMs;
};

// The filter read from a query string's parameters, or the reason it is refused (an unknown
// parameter, a date that is not yyyy-mm-dd, from after to, an unknown language).
std::optional<DashboardFilter> ParseDashboardFilter(const std::multimap<std::string, std::string>& params,
                                                    const std::vector<std::string>& languages,
                                                    std::string& error);

// The content languages of the players in the store.
std::vector<std::string> DashboardLanguages(sqlite3* db);
// Every figure of the dashboard for the filter. Throws std::runtime_error when the store cannot be read.
DashboardFigures QueryDashboard(sqlite3* db, const DashboardFilter& filter);

// The figures as JSON, and as a page of SVG charts that needs nothing from elsewhere.
std::string DashboardJson(const DashboardFigures& figures, const DashboardFilter& filter);
std::string DashboardPage(const DashboardFigures& figures, const DashboardFilter& filter);

// Serves GET /dashboard and /dashboard.json from the events store `file` (read-only).
void AddDashboardRoutes(httplib::Server& server, std::filesystem::path file);

} // namespace Tools
