/*
 * Converts the analytics record to and from JSON and reads the wall clock for it. Dates are stored
 * as text to the second: Format writes them and ParseSinceEpoch reads them back for both UTC and
 * local fields. The first launch is a UTC instant written with Z; the other times are local clock
 * readings without a suffix, and no time zone is applied to them on the way in or out.
 */
#include "core/Analytics/Data/AnalyticsData.h"

#include "engine/Core/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace Ads::Data {
namespace {

using namespace std::chrono;

template <typename Clock> std::string Format(time_point<Clock, seconds> value, const char* suffix) {
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one second
    // before the epoch falls on day -1 at 23:59:59.
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date{days};
    const hh_mm_ss time{value - days};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), suffix);
    return text;
}

// yyyy-MM-ddTHH:mm:ss with an optional Z; anything else throws.
seconds ParseSinceEpoch(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Room for three characters and the terminator, matching the %3s width. Reading more than one
    // character lets a longer suffix, such as an offset or a fraction, be told from a plain Z.
    char tail[4] = {};
    const int read = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%3s", &y, &mo, &d, &h, &mi, &s, tail);
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Six fields mean no suffix and seven mean there is one, which must be exactly Z. date.ok()
    // rejects days the calendar lacks, such as 30 February.
    if (read < 6 || !date.ok() || h > 23 || mi > 59 || s > 59 || (read == 7 && std::string(tail) != "Z"))
        throw nlohmann::json::other_error::create(501, "not a date-time: " + text, nullptr);
    // Seconds counted as if the text were UTC: 1970-01-02T01:00:00 gives 86400 + 3600 = 90000. Utc
    // and Local only wrap this number in their own clock type, so a local time keeps its clock
    // reading.
    return sys_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s};
}

sys_seconds Utc(const nlohmann::ordered_json& json, const char* key, sys_seconds fallback) {
    // Only a missing key takes the fallback; a key that is present with null or another non-string
    // value throws.
    return json.contains(key) ? sys_seconds{ParseSinceEpoch(json.at(key).get<std::string>())} : fallback;
}

local_seconds Local(const nlohmann::ordered_json& json, const char* key, local_seconds fallback) {
    return json.contains(key) ? local_seconds{ParseSinceEpoch(json.at(key).get<std::string>())} : fallback;
}

int Int(const nlohmann::ordered_json& json, const char* key, int fallback) {
    return json.contains(key) ? json.at(key).get<int>() : fallback;
}

} // namespace

sys_seconds UtcNow() { return floor<seconds>(Engine::WallClock::Now()); }

local_seconds LocalNow() {
    const std::time_t now = system_clock::to_time_t(Engine::WallClock::Now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_gmtoff is the offset east of UTC in seconds, daylight saving included. Adding it turns
    // the instant into a local reading: 1000 at two hours east becomes 1000 + 7200 = 8200.
    return local_seconds{seconds{static_cast<std::int64_t>(now) + tm.tm_gmtoff}};
}

void to_json(nlohmann::ordered_json& json, const AnalyticsData& data) {
    // The keys are the storage format: from_json looks up the same names, and a renamed key would
    // read as missing in records already on the device.
    json = {{"m_firstLaunch", Format(data.m_firstLaunch, "Z")},
            {"m_lastLaunch", Format(data.m_lastLaunch, "")},
            {"m_sessionsCount", data.m_sessionsCount},
            {"m_sessionStartTime", Format(data.m_sessionStartTime, "")},
            {"m_gameStartTime", Format(data.m_gameStartTime, "")},
            {"m_rewardVideoWatchCount", data.m_rewardVideoWatchCount},
            {"m_loggedRewardVideoWatchCount", data.m_loggedRewardVideoWatchCount},
            {"m_loggedSet_level_finished", data.m_loggedSet_level_finished},
            {"m_loggedSet_level_completed_N_d7", data.m_loggedSet_level_completed_N_d7}};
}

void from_json(const nlohmann::ordered_json& json, AnalyticsData& data) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "AnalyticsData is not an object", nullptr);
    // Values are gathered in a separate record and assigned at the end, so a throw halfway leaves
    // data as it was. A missing key keeps the value data already held, which lets records without
    // newer fields still load.
    AnalyticsData read;
    read.m_firstLaunch = Utc(json, "m_firstLaunch", data.m_firstLaunch);
    read.m_lastLaunch = Local(json, "m_lastLaunch", data.m_lastLaunch);
    read.m_sessionsCount = Int(json, "m_sessionsCount", data.m_sessionsCount);
    read.m_sessionStartTime = Local(json, "m_sessionStartTime", data.m_sessionStartTime);
    read.m_gameStartTime = Local(json, "m_gameStartTime", data.m_gameStartTime);
    read.m_rewardVideoWatchCount = Int(json, "m_rewardVideoWatchCount", data.m_rewardVideoWatchCount);
    read.m_loggedRewardVideoWatchCount =
        Int(json, "m_loggedRewardVideoWatchCount", data.m_loggedRewardVideoWatchCount);
    read.m_loggedSet_level_finished =
        Int(json, "m_loggedSet_level_finished", data.m_loggedSet_level_finished);
    read.m_loggedSet_level_completed_N_d7 =
        Int(json, "m_loggedSet_level_completed_N_d7", data.m_loggedSet_level_completed_N_d7);
    data = read;
}

} // namespace Ads::Data
