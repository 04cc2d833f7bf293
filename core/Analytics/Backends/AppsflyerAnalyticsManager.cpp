/*
 * Sends events to the AppsFlyer client as text and turns refused consent into an anonymised user.
 */
#include "core/Analytics/Backends/AppsflyerAnalyticsManager.h"

#include "core/Analytics/Backends/ParameterConversion.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;

bool AppsflyerAnalyticsManager::IsInitialized() const { return true; }

void AppsflyerAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    // A status other than enabled goes through the full handler at start, so a refusal set before
    // Awake still drops the held events and anonymises the user.
    if (!AnalyticsStatusExtension::IsEnabled(SendStatus)) OnShareAnalyticsDataValueSet(SendStatus);
}

void AppsflyerAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    // The base class stores the status and, on refusal, drops the held events before the user is
    // anonymised.
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (status == AnalyticsStatus::Disabled) m_client->AnonymizeUser(true);
}

std::string AppsflyerAnalyticsManager::ConvertParameters(const AnalyticsParameters& parameters) const {
    return ParameterConversion::Text(parameters);
}

void AppsflyerAnalyticsManager::SendEvent(const std::string& eventName,
                                          const AnalyticsParameters& parameters) {
    m_client->SendEvent(eventName, ConvertParameters(parameters));
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
