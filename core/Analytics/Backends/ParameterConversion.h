#pragma once
#include "core/Platform/Analytics/AnalyticsValue.h"

#include <nlohmann/json_fwd.hpp>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The parameter forms the services take, in the map's order.
struct ParameterConversion {
    // Every value as text: invariant digits, a point as decimal separator, "True" / "False", "NULL"
    // (the attribution and game-analytics services).
    static nlohmann::ordered_json Text(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
    // Integers as 64-bit integers, float, double and decimal as doubles, the rest as text (the cloud
    // analytics service).
    static nlohmann::ordered_json Typed(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
    // The values as given (the social and in-house services).
    static nlohmann::ordered_json Raw(const Ostrel::Core::Platform::Analytics::AnalyticsParameters& parameters);
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
