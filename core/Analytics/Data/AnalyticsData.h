#pragma once
#include <chrono>
#include <nlohmann/json_fwd.hpp>

namespace Ads::Data {

// The analytics record kept on the device (stored as JSON under the field names).
struct AnalyticsData {
    std::chrono::sys_seconds m_firstLaunch{};  // UTC
    std::chrono::local_seconds m_lastLaunch{}; // local: one day before the first launch
    int m_sessionsCount = 0;
    std::chrono::local_seconds m_sessionStartTime{}; // local
    std::chrono::local_seconds m_gameStartTime{};    // local
    int m_rewardVideoWatchCount = 0;
    int m_loggedRewardVideoWatchCount = 0;
    int m_loggedSet_level_finished = 0;
    int m_loggedSet_level_completed_N_d7 = 0;
};

void to_json(nlohmann::ordered_json& json, const AnalyticsData& data);
// Throws nlohmann::json::exception when a member has the wrong type or a date does not read.
void from_json(const nlohmann::ordered_json& json, AnalyticsData& data);

// The wall clock now, in UTC and as the device's local time.
std::chrono::sys_seconds UtcNow();
std::chrono::local_seconds LocalNow();

} // namespace Ads::Data
