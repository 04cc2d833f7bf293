#include "core/Analytics/Backends/ParameterConversion.h"

#include <cmath>
#include <cstdio>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using namespace Ostrel::Core::Platform::Analytics;

namespace {

void AppendString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A JSON number, or the text when it has no JSON form (infinities, NaN).
void AppendNumber(std::string& out, const AnalyticsValue& value, double number) {
    if (std::isfinite(number))
        out += ValueText(value);
    else
        AppendString(out, ValueText(value));
}

template <typename Write> std::string Object(const AnalyticsParameters& parameters, Write write) {
    std::string out = "{";
    for (const auto& [name, value] : parameters) {
        if (out.size() > 1) out += ',';
        AppendString(out, name);
        out += ':';
        write(out, value);
    }
    return out + "}";
}

} // namespace

std::string ParameterConversion::Text(const AnalyticsParameters& parameters) {
    return Object(parameters, [](std::string& out, const AnalyticsValue& value) { AppendString(out, ValueText(value)); });
}

std::string ParameterConversion::Typed(const AnalyticsParameters& parameters) {
    return Object(parameters, [](std::string& out, const AnalyticsValue& value) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) out += ValueText(v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) AppendNumber(out, v, v);
                else if constexpr (std::is_same_v<T, Decimal>) AppendNumber(out, v, v.value);
                else AppendString(out, ValueText(v));
            },
            value);
    });
}

std::string ParameterConversion::Raw(const AnalyticsParameters& parameters) {
    return Object(parameters, [](std::string& out, const AnalyticsValue& value) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) out += "null";
                else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
                else if constexpr (std::is_same_v<T, std::string>) AppendString(out, v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) AppendNumber(out, v, v);
                else if constexpr (std::is_same_v<T, Decimal>) AppendNumber(out, v, v.value);
                else out += ValueText(v);
            },
            value);
    });
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
