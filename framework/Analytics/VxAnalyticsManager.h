#pragma once
#include "core/Platform/Analytics/AnalyticsType.h"
#include "engine/Rx/Disposable.h"
#include "engine/Scene/Component.h"
#include "framework/Analytics/AnalyticsParameters.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace Ostrel::Core::Platform::Interfaces {
class IAnalytics;
}

namespace VxCore::Analytics {

// The framework's game-event sender: keeps the per-launch bookkeeping analytics relies on
// (user id, session count, install date), adds the standard game parameters to every event,
// hands it to the analytics hub and reports the day-after-install milestones of completed levels.
class VxAnalyticsManager : public Engine::Component {
public:
    using AnalyticsType = Ostrel::Core::Platform::Analytics::AnalyticsType;
    using IAnalytics = Ostrel::Core::Platform::Interfaces::IAnalytics;

    // Completed-level counts reported per day window, ascending.
    static constexpr std::array<int, 10> Thresholds{1, 2, 3, 5, 7, 10, 14, 20, 30, 60};
    // Destinations of the milestone events: Appsflyer, Inhouse and ByteBrew.
    static constexpr AnalyticsType MilestoneType = static_cast<AnalyticsType>(56);

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VxAnalyticsManager>(*this);
    }

    static VxAnalyticsManager* Instance() { return _instance; }
    // The hub every instance sends through (the application binds it at start); none drops events.
    static void SetAnalytics(std::shared_ptr<IAnalytics> analytics);

    void Init();
    virtual AnalyticsParameters GetDefaultParameters() const;

    void SendGameStart(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameContinue(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameEnd(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameRestart(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameFailed(const AnalyticsParameters& pars, const std::string& eventName);
    void SendGameExit(const AnalyticsParameters& pars, const std::string& eventName);
    void SendHintUsed(const AnalyticsParameters& pars, const std::string& eventName);
    void AppLoad();
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                   AnalyticsType analyticsType = AnalyticsType::Default, bool trackDefaultParams = true);

    // 1, 3 or 7 for the day window the hours since install fall in, else -1. The window edges
    // (24 excepted: fewer than 24 is day 1) and a negative gap belong to no window.
    static int DayForHours(double hoursSinceInstall);
    // By the UTC wall clock, so a zone change does not move the windows.
    int GetDayAfterInstall() const;
    void CheckAllLevelsThisDay(int completedLevel);

protected:
    void OnDestroy() override;

private:
    void SendWithDefaults(const AnalyticsParameters& pars, const std::string& eventName);

    static inline VxAnalyticsManager* _instance = nullptr;
    std::chrono::sys_seconds _installDateTime{};
    Engine::Rx::Disposable _pauseSubscription;
};

} // namespace VxCore::Analytics
