#pragma once
#include "core/Analytics/UA/UAEventsConfig.h"
#include "core/Platform/Analytics/AnalyticsValue.h"
#include "engine/Rx/Disposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ads::Data {
class AnalyticsModel;
}
namespace Ostrel::Core::Platform::Interfaces {
class IAnalytics;
}

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The events user-acquisition campaigns are measured by: the install event on the very first
// launch, the time spent per visit, and once-only milestones of rewarded videos and finished levels.
// Counters and marks live in the analytics record, saved with the events they guard.
class UAEventsController {
public:
    using Parameters = Ostrel::Core::Platform::Analytics::AnalyticsParameters;
    // The attribution service's device id.
    using DeviceId = std::function<std::string()>;

    UAEventsController(std::shared_ptr<Ostrel::Core::Platform::Interfaces::IAnalytics> analytics,
                       std::shared_ptr<::Ads::Data::AnalyticsModel> model, Configs::UAEventsConfig config,
                       DeviceId appsflyerDeviceId);
    ~UAEventsController();
    UAEventsController(const UAEventsController&) = delete;
    UAEventsController& operator=(const UAEventsController&) = delete;

    // Called by the start-up waiter.
    void Init();
    bool IsFirstSession() const;

    void OnApplicationPause(bool pauseStatus);
    void SendGameTimeSpend();
    // On every granted rewarded-video reward.
    void OnRewardedVideoAdRewarded();
    void LogRewardVideoWatch();

    void LevelFinished(int uniqueLevelsCompletedCount);
    void InAppPurchaseCompleted(Ostrel::Core::Platform::Analytics::Decimal usdPrice);
    void GameCompleteLoad();
    void GameStartLevel(int attemptsCount, int subLevelNumber);
    void GameCompleteLevel(int coinsEarned, int attemptsCount);
    void GameFailLevel(int attemptsCount, int subLevelNumber);
    void OfferShowPopup(const std::string& popupName);
    void OfferSkipPopup(const std::string& popupName);
    void OfferAcceptPopup(const std::string& popupName);

private:
    void Send(const std::string& name, const Parameters& parameters, int mask, bool trackDefaults);

    std::shared_ptr<Ostrel::Core::Platform::Interfaces::IAnalytics> m_analytics;
    std::shared_ptr<::Ads::Data::AnalyticsModel> m_analyticsModel;
    Configs::UAEventsConfig m_uaEventsConfig;
    DeviceId m_appsflyerDeviceId;
    Engine::Rx::Disposable m_pauseSubscription;
    // Engine real time (monotonic) when the current visit began; none between a pause and a resume.
    std::optional<double> m_visitStart;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
