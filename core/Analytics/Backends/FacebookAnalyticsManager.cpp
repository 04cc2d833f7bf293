/*
 * Forwards analytics events to the Facebook client as JSON with the values in their own types.
 * Start brings the SDK up, and its callback reports the app activation, runs the base start-up
 * through OnInitialized, then applies the stored sharing status. Later status changes go through
 * the same ApplyDataSharing step.
 */
#include "core/Analytics/Backends/FacebookAnalyticsManager.h"

#include "core/Analytics/Backends/ParameterConversion.h"
#include "engine/Core/Log.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;

bool FacebookAnalyticsManager::IsInitialized() const { return m_client->IsInitialized(); }

void FacebookAnalyticsManager::Start() {
    if (m_client->IsInitialized()) {
        m_client->ActivateApp();
        return;
    }
    m_client->Init([this] {
        // The callback also runs when initialisation failed, so the state is checked again; on
        // failure the start-up steps are skipped.
        if (!m_client->IsInitialized()) {
            Engine::Log::Warning("Failed to Initialize the Facebook SDK");
            return;
        }
        m_client->ActivateApp();
        OnInitialized();
        ApplyDataSharing(AnalyticsStatusExtension::IsEnabled(SendStatus));
    });
}

void FacebookAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // A change made before the SDK is up is not forwarded here; the callback in Start applies
    // SendStatus once it is.
    if (m_client->IsInitialized()) ApplyDataSharing(AnalyticsStatusExtension::IsEnabled(status));
}

void FacebookAnalyticsManager::ApplyDataSharing(bool enabled) {
    m_client->SetAutoLogAppEventsEnabled(enabled);
    m_client->SetAdvertiserIdCollectionEnabled(enabled);
}

std::string FacebookAnalyticsManager::ConvertParameters(const AnalyticsParameters& parameters) const {
    return ParameterConversion::Raw(parameters);
}

void FacebookAnalyticsManager::SendEvent(const std::string& eventName,
                                         const AnalyticsParameters& parameters) {
    m_client->LogAppEvent(eventName, 0, ConvertParameters(parameters));
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
