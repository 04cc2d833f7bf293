/*
 * Holds the Firebase back-end until its services are ready, then sets it up in a fixed order. Init
 * either runs OnInitialized at once or subscribes to ReadyChanged and runs it on the first change
 * that finds the client ready. OnInitialized sets the collection switch and the user property
 * before the base class start-up.
 */
#include "core/Analytics/Backends/FirebaseAnalyticsManager.h"

#include "core/Analytics/Backends/ParameterConversion.h"
#include "core/Analytics/Data/AnalyticsModel.h"
#include "engine/Core/Log.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;

bool FirebaseAnalyticsManager::IsInitialized() const { return m_client->IsReady(); }

void FirebaseAnalyticsManager::Init() {
    // Services that are ready already get the whole start-up too: collection switch, properties
    // and the queue, which would otherwise wait for a change that never comes.
    if (m_client->IsReady()) {
        OnInitialized();
        return;
    }
    // A non-zero token means a handler is already waiting, so a repeated Init does not add a
    // second one.
    if (m_initDisposable) return;
    m_initDisposable = m_client->ReadyChanged.Add([this] {
        // A change that still leaves the client unready keeps the subscription in place for the
        // next one.
        if (!m_client->IsReady()) return;
        m_client->ReadyChanged.Remove(m_initDisposable);
        m_initDisposable = 0;
        OnInitialized();
    });
}

void FirebaseAnalyticsManager::OnDestroy() {
    // The handler captures this, so it must not stay registered after the component is destroyed.
    if (m_initDisposable) m_client->ReadyChanged.Remove(m_initDisposable);
    m_initDisposable = 0;
}

void FirebaseAnalyticsManager::OnInitialized() {
    // The switch and the property go first, so events sent by the base start-up already fall under
    // the player's choice and carry the install time.
    m_client->SetAnalyticsCollectionEnabled(AnalyticsStatusExtension::IsEnabled(SendStatus));
    SetUserProperties();
    AnalyticsManager::OnInitialized();
}

void FirebaseAnalyticsManager::SetUserProperties() {
    // Whole seconds since the Unix epoch: a first launch exactly one day after it gives "86400".
    // Without a model the value is "0".
    const auto seconds =
        m_analyticsModel ? m_analyticsModel->Data.m_firstLaunch.time_since_epoch().count() : 0;
    const auto value = std::to_string(seconds);
    m_client->SetUserProperty("install_dttm", value);
    Engine::Log::Info("Set user properties, install_dttm: " + value);
}

void FirebaseAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (m_client->IsReady())
        m_client->SetAnalyticsCollectionEnabled(AnalyticsStatusExtension::IsEnabled(status));
}

std::string FirebaseAnalyticsManager::ConvertParameters(const AnalyticsParameters& parameters) const {
    return ParameterConversion::Typed(parameters);
}

void FirebaseAnalyticsManager::SendEvent(const std::string& eventName,
                                         const AnalyticsParameters& parameters) {
    if (m_client->IsReady()) m_client->LogEvent(eventName, ConvertParameters(parameters));
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
