/*
 * Connects the hub to the Amplitude client and keeps the client's tracking options and upload hold
 * in step with consent. Awake applies the status and starts the client; later status changes pass
 * through the base class and are then applied again. SendEvent hands over the parameters in their
 * raw form.
 */
#include "core/Analytics/Backends/AmplitudeAnalyticsManager.h"

#include "core/Analytics/Backends/ParameterConversion.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;

// Being ready from the start means that, in the base class, only missing consent puts an event on
// hold.
bool AmplitudeAnalyticsManager::IsInitialized() const { return true; }

void AmplitudeAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    m_client->SetLogging(true);
    // Runs before Init, so the client does not start with uploads open while consent is missing.
    ApplyDataSharing();
    m_client->Init(ProdUrl, AmplitudeKey);
}

void AmplitudeAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    // The base call must come first: it stores SendStatus, which ApplyDataSharing reads.
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    ApplyDataSharing();
}

void AmplitudeAnalyticsManager::ApplyDataSharing() {
    // The options are switches for turning things off, hence the negation. disableIDFV stays false
    // whatever the status.
    const bool enabled = AnalyticsStatusExtension::IsEnabled(SendStatus);
    m_client->SetTrackingOptions({{"disableCity", !enabled},
                                  {"disableIPAddress", !enabled},
                                  {"disableIDFA", !enabled},
                                  {"disableCountry", !enabled},
                                  {"disableCarrier", !enabled},
                                  {"disableADID", !enabled},
                                  {"disableIDFV", false}});
    m_client->TrackSessionEvents(true);
    // Nothing leaves the device before consent is given.
    m_client->SetUploadsHeld(!MaySend());
}

std::string AmplitudeAnalyticsManager::ConvertParameters(const AnalyticsParameters& parameters) const {
    return ParameterConversion::Raw(parameters);
}

void AmplitudeAnalyticsManager::SendEvent(const std::string& eventName,
                                          const AnalyticsParameters& parameters) {
    m_client->LogEvent(eventName, ConvertParameters(parameters));
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
