#pragma once
#include "core/Platform/Analytics/AnalyticsEvent.h"
#include "core/Platform/Analytics/AnalyticsType.h"

#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Core::Platform::Interfaces {

// The one way to send an analytics event: a name, parameters and the destinations.
class IAnalytics {
public:
    using Parameters = Analytics::AnalyticsParameters;
    using Filler = std::function<Parameters(Parameters)>;

    virtual ~IAnalytics() = default;
    // Functions that add the tracked default parameters, applied in order.
    virtual std::vector<Filler>& ParametersFiller() = 0;
    virtual void CustomEvent(const std::string& eventName, const Parameters& parameters,
                             Analytics::AnalyticsType analyticsType, bool trackDefaultParams) = 0;
    virtual void CustomEvent(Analytics::AnalyticsEvent analyticsEvent, Analytics::AnalyticsType analyticsType,
                             bool trackDefaultParams) = 0;
};

} // namespace Ostrel::Core::Platform::Interfaces
