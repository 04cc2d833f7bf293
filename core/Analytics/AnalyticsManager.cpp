/*
 * Decides for one back-end whether an event is ignored, dropped, sent or held. OnEnable and
 * OnDisable tie the component to the hub that delivers the events. Held events wait in the service
 * client until consent arrives through OnShareAnalyticsDataValueSet or the service reports ready
 * through OnInitialized. Subclasses supply the type, the readiness, the client and the parameter
 * form.
 */
#include "core/Analytics/AnalyticsManager.h"

#include "core/Analytics/AdsAnalytics.h"
#include "core/Analytics/Data/AnalyticsModel.h"
#include "engine/Core/Log.h"
#include "services/Analytics/AnalyticsServiceClient.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;
using Ostrel::Core::Platform::Analytics::Includes;
using Ostrel::Core::Platform::Analytics::LowerCaseName;

AnalyticsManager::AnalyticsManager(std::shared_ptr<AdsAnalytics> analytics,
                                   std::shared_ptr<::Ads::Data::AnalyticsModel> model)
    : m_analytics(std::move(analytics)), m_analyticsModel(std::move(model)) {}

void AnalyticsManager::Awake() {
    if (m_analyticsModel) m_analyticsModel->Init();
}

void AnalyticsManager::OnEnable() {
    if (m_analytics) m_analytics->RegisterAnalyticsManager(*this);
}

void AnalyticsManager::OnDisable() {
    if (m_analytics) m_analytics->UnregisterAnalyticsManager(*this);
}

bool AnalyticsManager::MaySend() const { return AnalyticsStatusExtension::MaySend(SendStatus); }

void AnalyticsManager::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType) {
    if (!Includes(analyticsType, GetAnalyticsType())) return;
    // Tested before the holding path below, so events refused now do not pile up for a later
    // release.
    if (SendStatus == AnalyticsStatus::Disabled) return;
    if (MaySend() && IsInitialized()) {
        SendEvent(analyticsEvent.Name(), analyticsEvent.Parameters());
        LogEvent(analyticsEvent);
        return;
    }
    // Hold takes text, so the parameters are converted now, by the same method the subclasses use
    // for their service.
    Client().Hold(analyticsEvent.Name(), ConvertParameters(analyticsEvent.Parameters()));
}

void AnalyticsManager::CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAwaitingAnalyticsEvents() {
    // ReleaseHeld does the releasing and returns the rows; the loop only logs them.
    for (const auto& row : Client().ReleaseHeld())
        Engine::Log::Info(std::string("[event_") + LowerCaseName(GetAnalyticsType()) + "] " + row.name + " " +
                          row.params);
}

void AnalyticsManager::LogEvent(const AnalyticsEvent& analyticsEvent) const {
    std::string line = "[event_";
    line += LowerCaseName(GetAnalyticsType());
    line += "] ";
    line += analyticsEvent.ToString();
    Engine::Log::Info(line);
}

void AnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    // Stored first because MaySend reads it. A status that neither refuses nor permits sending
    // leaves the held events where they are.
    SendStatus = status;
    if (status == AnalyticsStatus::Disabled)
        Client().DropHeld();
    else if (MaySend() && IsInitialized())
        SendAwaitingAnalyticsEvents();
}

void AnalyticsManager::OnInitialized() {
    // Only consent is tested here, since the call itself signals that the service is ready.
    if (MaySend()) SendAwaitingAnalyticsEvents();
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
