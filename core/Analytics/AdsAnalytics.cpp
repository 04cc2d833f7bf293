/*
 * Fans analytics events out to the registered back-ends and replays early ones to those that
 * register later. CustomEvent builds the event, adds defaults on request, offers it to the
 * managers and, while registration is open, stores it with a mask of the types that have had it.
 * RegisterAnalyticsManager reads that mask to give a newcomer what its type has not had. The hub
 * holds plain pointers, so a manager must unregister before it is destroyed.
 */
#include "core/Analytics/AdsAnalytics.h"

#include "core/Analytics/AnalyticsManager.h"
#include "engine/Core/Log.h"

#include <algorithm>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::Includes;

AdsAnalytics::AdsAnalytics(AnalyticsStatus sendStatus) : m_sendStatus(sendStatus) {
    m_parametersFiller.push_back(&AdsAnalytics::SetDefaultParameters);
}

void AdsAnalytics::CustomEvent(const std::string& eventName, const Parameters& parameters,
                               AnalyticsType analyticsType, bool trackDefaultParams) {
    AnalyticsEvent event(eventName);
    for (const auto& [name, value] : parameters)
        event.AddParameter(name, value);
    CustomEvent(std::move(event), analyticsType, trackDefaultParams);
}

void AdsAnalytics::CustomEvent(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType,
                               bool trackDefaultParams) {
    if (trackDefaultParams) {
        Parameters defaults;
        // The fillers form a chain: each one receives what the one before it returned, so their
        // order matters.
        for (const auto& filler : m_parametersFiller)
            defaults = filler(std::move(defaults));
        for (auto& [name, value] : defaults)
            analyticsEvent.AddParameter(std::move(name), std::move(value));
    }
    int reached = 0;
    // By index: a back-end may register or leave while it handles the event.
    for (std::size_t i = 0; i < m_managers.size(); ++i) {
        auto* manager = m_managers[i];
        manager->CustomEvent(analyticsEvent, analyticsType);
        // The type is marked even when the manager ignored the event as not meant for it.
        reached |= static_cast<int>(manager->GetAnalyticsType());
    }
    if (!m_registrationOpen) return;
    // The oldest event makes room for the newest, so the queue never grows past MaxEarlyEvents.
    if (m_early.size() >= MaxEarlyEvents) {
        Engine::Log::Warning("Analytics: too many events before the back-ends started; dropping " +
                             m_early.front().event.Name());
        m_early.erase(m_early.begin());
    }
    m_early.push_back({std::move(analyticsEvent), analyticsType, reached});
}

void AdsAnalytics::RegisterAnalyticsManager(AnalyticsManager& manager) {
    if (std::find(m_managers.begin(), m_managers.end(), &manager) != m_managers.end()) return;
    m_managers.push_back(&manager);
    // The status goes first, so that the replay below is judged by the hub's current consent and
    // not by the manager's default.
    if (manager.SendStatus != m_sendStatus) manager.OnShareAnalyticsDataValueSet(m_sendStatus);
    const int type = static_cast<int>(manager.GetAnalyticsType());
    for (auto& early : m_early) {
        if ((early.reached & type) != 0 || !Includes(early.type, manager.GetAnalyticsType())) continue;
        early.reached |= type;
        manager.CustomEvent(early.event, early.type);
    }
}

void AdsAnalytics::UnregisterAnalyticsManager(AnalyticsManager& manager) { std::erase(m_managers, &manager); }

void AdsAnalytics::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    m_sendStatus = status;
    // Iterates over a copy, so a manager that registers or leaves during the call does not
    // invalidate the loop.
    for (auto* manager : std::vector<AnalyticsManager*>(m_managers))
        manager->OnShareAnalyticsDataValueSet(status);
}

void AdsAnalytics::CloseRegistration() {
    m_registrationOpen = false;
    m_early.clear();
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
