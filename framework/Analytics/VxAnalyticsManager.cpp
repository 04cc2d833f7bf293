/*
 * Sends game events to the bound analytics hub and reports level milestones for day windows after
 * the install. The SendGame methods merge the caller's parameters over the defaults and end in
 * SendEvent, which passes them to the hub. Init has to run first: it registers the instance, loads
 * the install time that the day windows are measured from and subscribes to application resume.
 * Milestones are checked after a game end and on resume, with the last one sent kept in AppData.
 */
#include "framework/Analytics/VxAnalyticsManager.h"

#include "core/Platform/Interfaces/IAnalytics.h"
#include "engine/Core/Log.h"
#include "engine/Core/Uuid.h"
#include "engine/Rx/ApplicationPause.h"
#include "framework/AppData/AppData.h"
#include "framework/AppData/LocalDateTime.h"
#include "framework/Tools/ConnectionChecker.h"

#include <algorithm>

namespace VxCore::Analytics {
namespace {

std::shared_ptr<VxAnalyticsManager::IAnalytics>& CurrentAnalytics() {
    static std::shared_ptr<VxAnalyticsManager::IAnalytics> analytics;
    return analytics;
}

} // namespace

void VxAnalyticsManager::SetAnalytics(std::shared_ptr<IAnalytics> analytics) {
    CurrentAnalytics() = std::move(analytics);
}

void VxAnalyticsManager::Init() {
    // The instance initialised last is the one Instance() returns.
    _instance = this;
    // An id is generated only when none is stored, so a player keeps the same one across launches.
    if (AppData::UserId().empty()) AppData::SetUserId(Engine::NewUuid());
    _installDateTime = AppData::InstallDateTimeUtc();
    AppData::SetSessionIndex(AppData::SessionIndex() + 1);
    // Ending the earlier subscription first means a repeated Init does not check the milestones
    // twice per resume.
    _pauseSubscription.Dispose();
    _pauseSubscription = Engine::Rx::ApplicationPause().Subscribe([this](bool paused) {
        // A new day window may have opened while the application was in the background. No level
        // has just ended here, so the index is passed without the extra one that SendGameEnd adds.
        if (!paused) CheckAllLevelsThisDay(AppData::TotalLevelIndex());
    });
}

void VxAnalyticsManager::OnDestroy() {
    // The callback holds a bare this pointer, so the subscription must end before the object does.
    _pauseSubscription.Dispose();
    // A later instance may have registered itself since; its registration is left alone.
    if (_instance == this) _instance = nullptr;
}

AnalyticsParameters VxAnalyticsManager::GetDefaultParameters() const {
    // The stored index starts at zero, so a new player reports level_number 1.
    return {{"level_number", AppData::TotalLevelIndex() + 1},
            {"level_id", AppData::CurrentLevelId()},
            {"is_online_session", Tools::ConnectionChecker::IsOnline()}};
}

void VxAnalyticsManager::SendWithDefaults(const AnalyticsParameters& pars, const std::string& eventName) {
    auto parameters = GetDefaultParameters();
    for (const auto& [key, value] : pars) {
        // The search also covers entries appended by earlier rounds, so a name repeated within
        // pars ends with its last value. A replaced default keeps its position in the list.
        const auto present =
            std::find_if(parameters.begin(), parameters.end(),
                         [&, &name = key](const auto& entry) { return entry.first == name; });
        if (present == parameters.end()) {
            parameters.emplace_back(key, value);
            continue;
        }
        // A sender that repeats a standard parameter means its own value; the event still goes out.
        Engine::Log::Error("Analytics event " + eventName + ": parameter \"" + key + "\" given twice");
        present->second = value;
    }
    SendEvent(eventName, parameters);
}

void VxAnalyticsManager::SendGameStart(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameContinue(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameEnd(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
    // The level index has not advanced yet: this counts the level just completed.
    CheckAllLevelsThisDay(AppData::TotalLevelIndex() + 1);
}
void VxAnalyticsManager::SendGameRestart(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameFailed(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameExit(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendHintUsed(const AnalyticsParameters&, const std::string& eventName) {
    SendEvent(eventName, GetDefaultParameters());
}

void VxAnalyticsManager::AppLoad() { SendEvent("game_complete_load", GetDefaultParameters()); }

void VxAnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                   AnalyticsType analyticsType, bool trackDefaultParams) {
    if (const auto& analytics = CurrentAnalytics())
        analytics->CustomEvent(eventName, parameters, analyticsType, trackDefaultParams);
}

// For example, 10 hours gives 1, 50 gives 3 and 150 gives 7, while 30 falls between windows and
// gives -1.
int VxAnalyticsManager::DayForHours(double hours) {
    if (hours >= 0 && hours < 24) return 1;
    if (hours > 48 && hours < 72) return 3;
    if (hours > 144 && hours < 168) return 7;
    return -1;
}

int VxAnalyticsManager::GetDayAfterInstall() const {
    // The gap is in whole seconds: 180000 of them make 50 hours, which is day 3.
    const auto gap = LocalDateTime::UtcNow() - _installDateTime;
    return DayForHours(static_cast<double>(gap.count()) / 3600.0);
}

void VxAnalyticsManager::CheckAllLevelsThisDay(int completedLevel) {
    const int day = GetDayAfterInstall();
    if (day == -1) return;
    const int sent = AppData::MaxLevelSentDayX();
    for (const int threshold : Thresholds) {
        // Thresholds ascend, so none after this one can have been reached either.
        if (threshold > completedLevel) break;
        // The mark packs day and threshold as day * 10000 + threshold, so thresholds must stay
        // below 10000. With mark 10007 (day 1, level 7), on day 3 with 6 levels completed, 10007 -
        // 30000 is negative, so 1, 2, 3 and 5 are sent and the mark becomes 30005. If the clock
        // goes back to day 1, 30005 - 10000 exceeds every threshold and nothing is sent again.
        if (sent - day * 10000 >= threshold) continue;
        // The event is staged before its mark; both reach the disk in the mark's flush.
        SendEvent("level_completed_" + std::to_string(threshold) + "_d" + std::to_string(day),
                  GetDefaultParameters(), MilestoneType, true);
        AppData::SetMaxLevelSentDayX(day * 10000 + threshold);
    }
}

} // namespace VxCore::Analytics
