#pragma once
#include "core/Platform/Analytics/AnalyticsValue.h"

#include <string>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The parameter forms the services take, in the map's order, as the text of a JSON object (written
// directly: this runs for every event of every back-end within the frame).
struct ParameterConversion {
    // Every value as text: invariant digits, a point as decimal separator, "True" / "False", "NULL"
    // (the attribution and game-analytics services).
    static std::string Text(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
    // Integers as 64-bit integers, float, double and decimal as doubles, the rest as text (the cloud
    // analytics service).
    static std::string Typed(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
    // The values as given (the social and in-house services).
    static std::string Raw(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
