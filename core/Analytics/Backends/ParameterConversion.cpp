#include "core/Analytics/Backends/ParameterConversion.h"

#include <nlohmann/json.hpp>

#include <string>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using namespace Ostrel::Core::Platform::Analytics;
using Json = nlohmann::ordered_json;

namespace {
// A float goes out as the number its text shows (0.1f is 0.1, not 0.100000001490116).
double Widen(float value) { return std::stod(ValueText(value)); }
} // namespace

Json ParameterConversion::Text(const AnalyticsParameters& parameters) {
    Json out = Json::object();
    for (const auto& [name, value] : parameters)
        out[name] = ValueText(value);
    return out;
}

Json ParameterConversion::Typed(const AnalyticsParameters& parameters) {
    Json out = Json::object();
    for (const auto& [name, value] : parameters) {
        std::visit(
            [&, &key = name](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                    out[key] = static_cast<std::int64_t>(v);
                else if constexpr (std::is_same_v<T, float>) out[key] = Widen(v);
                else if constexpr (std::is_same_v<T, double>) out[key] = v;
                else if constexpr (std::is_same_v<T, Decimal>) out[key] = v.value;
                else out[key] = ValueText(v);
            },
            value);
    }
    return out;
}

Json ParameterConversion::Raw(const AnalyticsParameters& parameters) {
    Json out = Json::object();
    for (const auto& [name, value] : parameters) {
        std::visit(
            [&, &key = name](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) out[key] = nullptr;
                else if constexpr (std::is_same_v<T, float>) out[key] = Widen(v);
                else if constexpr (std::is_same_v<T, Decimal>) out[key] = v.value;
                else out[key] = v;
            },
            value);
    }
    return out;
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
