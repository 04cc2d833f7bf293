#pragma once
#include "core/Platform/Analytics/AnalyticsEvent.h"
#include "core/Platform/Analytics/AnalyticsStatus.h"
#include "core/Platform/Analytics/AnalyticsType.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <string>

namespace Ads::Data {
class AnalyticsModel;
}
namespace Services::Analytics {
class AnalyticsServiceClient;
}

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

class AdsAnalytics;

// Base of the analytics back-ends: takes the hub's events whose destinations include its own type,
// hands them to its service when the service is ready and consent is given, and otherwise holds
// them on the device (in the outbox, so they survive a restart). Events are dropped while sharing
// is refused.
class AnalyticsManager : public Engine::Component {
public:
    using AnalyticsEvent = Ostrel::Core::Platform::Analytics::AnalyticsEvent;
    using AnalyticsParameters = Ostrel::Core::Platform::Analytics::AnalyticsParameters;
    using AnalyticsStatus = Ostrel::Core::Platform::Analytics::AnalyticsStatus;
    using AnalyticsType = Ostrel::Core::Platform::Analytics::AnalyticsType;

    AnalyticsManager(std::shared_ptr<AdsAnalytics> analytics,
                     std::shared_ptr<::Ads::Data::AnalyticsModel> model);

    virtual AnalyticsType GetAnalyticsType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status);
    virtual void OnInitialized();
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;

    void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType);
    // Straight to the service, past the destinations, the status and the queue.
    void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    void SendAwaitingAnalyticsEvents();
    void LogEvent(const AnalyticsEvent& analyticsEvent) const;

    AnalyticsStatus SendStatus = AnalyticsStatus::Enabled;

protected:
    // The service client whose outbox rows hold this back-end's queue.
    virtual Services::Analytics::AnalyticsServiceClient& Client() const = 0;
    // The parameters in the form the service takes.
    virtual std::string ConvertParameters(const AnalyticsParameters& parameters) const = 0;
    bool MaySend() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AdsAnalytics> m_analytics;
    std::shared_ptr<::Ads::Data::AnalyticsModel> m_analyticsModel;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
