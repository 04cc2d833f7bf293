/*
 * Writes event parameters straight into a JSON string, without building a document first. Object
 * lays out the braces, commas and escaped names, and calls a writer for each value; Text, Typed
 * and Raw differ only in that writer. For n = 3 and ok = true, Text gives {"n":"3","ok":"True"},
 * Typed {"n":3,"ok":"True"} and Raw {"n":3,"ok":true}.
 */
#include "core/Analytics/Backends/ParameterConversion.h"

#include <cmath>
#include <cstdio>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using namespace Ostrel::Core::Platform::Analytics;

namespace {

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative there,
// count as below 0x20 and be escaped one by one. With it they pass through unchanged.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void AppendString(std::string& out, const std::string& text) {
    out += '"';
    // Start of the run not yet copied. Plain characters are appended in whole runs: for a"b the
    // quote at index 1 flushes a, start becomes 2, and the final append adds b.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.append(text, start, i - start);
        start = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    out.append(text, start, std::string::npos);
    out += '"';
}

// A value's text as a JSON string, without a temporary for the common kinds.
void AppendTextValue(std::string& out, const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendString(out, *text);
        return;
    }
    out += '"';
    AppendValueText(out, value); // digits and words never need escaping
    out += '"';
}

// A JSON number, or the text when it has no JSON form (infinities, NaN).
void AppendNumber(std::string& out, const AnalyticsValue& value, double number) {
    // JSON has no literal for infinity or NaN, and a bare word would make the whole object
    // unreadable, so these are written in quotes.
    if (std::isfinite(number))
        AppendValueText(out, value);
    else
        AppendTextValue(out, value);
}

template <typename Write> std::string Object(const AnalyticsParameters& parameters, Write write) {
    std::string out;
    // Only an estimate to save reallocations; longer content still grows the string.
    out.reserve(16 + parameters.size() * 32);
    out += '{';
    for (const auto& [name, value] : parameters) {
        // The opening brace alone makes the size 1, so a comma is written only from the second
        // pair on. An empty map gives {}.
        if (out.size() > 1) out += ',';
        AppendString(out, name);
        out += ':';
        write(out, value);
    }
    return out + "}";
}

} // namespace

std::string ParameterConversion::Text(const AnalyticsParameters& parameters) {
    return Object(parameters, AppendTextValue);
}

std::string ParameterConversion::Typed(const AnalyticsParameters& parameters) {
    return Object(parameters, [](std::string& out, const AnalyticsValue& value) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The tests name exact types, so a bool does not count as an integer here; it
                // reaches the last branch and is written as quoted text.
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                    AppendValueText(out, v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    AppendNumber(out, v, v);
                else if constexpr (std::is_same_v<T, Decimal>)
                    AppendNumber(out, v, v.value);
                else
                    AppendTextValue(out, v);
            },
            value);
    });
}

std::string ParameterConversion::Raw(const AnalyticsParameters& parameters) {
    return Object(parameters, [](std::string& out, const AnalyticsValue& value) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // An empty value becomes the JSON literal null here, while Text and Typed write it
                // as a quoted word.
                if constexpr (std::is_same_v<T, std::monostate>)
                    out += "null";
                else if constexpr (std::is_same_v<T, bool>)
                    out += v ? "true" : "false";
                else if constexpr (std::is_same_v<T, std::string>)
                    AppendString(out, v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    AppendNumber(out, v, v);
                else if constexpr (std::is_same_v<T, Decimal>)
                    AppendNumber(out, v, v.value);
                else
                    AppendValueText(out, v);
            },
            value);
    });
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
