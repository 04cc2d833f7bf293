#pragma once
#include "core/Platform/Analytics/AnalyticsStatus.h"
#include "core/Platform/Interfaces/IAnalytics.h"

#include <cstddef>
#include <vector>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

class AnalyticsManager;

// The analytics hub: turns each call into an event, adds the tracked default parameters and offers
// it to every registered back-end in registration order. Events sent before the back-ends have
// registered wait (at most MaxEarlyEvents) and reach each back-end as it registers, until
// CloseRegistration: the installer calls it once every back-end is there.
class AdsAnalytics final : public Ostrel::Core::Platform::Interfaces::IAnalytics {
public:
    using AnalyticsEvent = Ostrel::Core::Platform::Analytics::AnalyticsEvent;
    using AnalyticsType = Ostrel::Core::Platform::Analytics::AnalyticsType;
    using AnalyticsStatus = Ostrel::Core::Platform::Analytics::AnalyticsStatus;
    static constexpr std::size_t MaxEarlyEvents = 1000;

    explicit AdsAnalytics(AnalyticsStatus sendStatus = AnalyticsStatus::Enabled);

    std::vector<Filler>& ParametersFiller() override { return m_parametersFiller; }
    void CustomEvent(const std::string& eventName, const Parameters& parameters, AnalyticsType analyticsType,
                     bool trackDefaultParams) override;
    void CustomEvent(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType,
                     bool trackDefaultParams) override;

    void RegisterAnalyticsManager(AnalyticsManager& manager);
    void UnregisterAnalyticsManager(AnalyticsManager& manager);
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status);
    AnalyticsStatus SendStatus() const { return m_sendStatus; }
    void CloseRegistration();

    static Parameters SetDefaultParameters(Parameters parameters) { return parameters; }

private:
    struct EarlyEvent {
        AnalyticsEvent event;
        AnalyticsType type;
        int reached; // the types of the back-ends that have it
    };

    std::vector<AnalyticsManager*> m_managers;
    std::vector<Filler> m_parametersFiller;
    AnalyticsStatus m_sendStatus;
    std::vector<EarlyEvent> m_early;
    bool m_registrationOpen = true;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
