/*
 * Starts the ByteBrew client and sends it events with their parameters as text.
 */
#include "core/Analytics/Backends/ByteBrewAnalyticsManager.h"

#include "core/Analytics/Backends/ParameterConversion.h"

namespace CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts {

using CustomPlugins::AdsAndAnalytics::Ads::Scripts::ParameterConversion;

// True even before Awake has run, so readiness never makes the base class hold an event; only
// consent does.
bool ByteBrewAnalyticsManager::IsInitialized() const { return true; }

void ByteBrewAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    // Starts the client whatever the consent status; consent is tested per event in the base
    // class.
    m_client->InitializeByteBrew();
}

std::string ByteBrewAnalyticsManager::ConvertParameters(const AnalyticsParameters& parameters) const {
    return ParameterConversion::Text(parameters);
}

void ByteBrewAnalyticsManager::SendEvent(const std::string& eventName,
                                         const AnalyticsParameters& parameters) {
    m_client->NewCustomEvent(eventName, ConvertParameters(parameters));
}

} // namespace CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts
