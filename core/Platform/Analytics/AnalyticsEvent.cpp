/*
 * Builds analytics events and turns their values into text. An event and its copies share one
 * block holding the parameters and the cached text, so a parameter added through one copy shows in
 * the others. ToString fills the cache on first use and AddParameter empties it.
 */
#include "core/Platform/Analytics/AnalyticsEvent.h"

#include "core/Platform/Analytics/AnalyticsStatus.h"
#include "core/Platform/Analytics/AnalyticsType.h"
#include "engine/Core/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <strings.h>

namespace Ostrel::Core::Platform::Analytics {
namespace {

// Integers and shortest-form floating-point numbers fit well within 64 characters, so the error
// code is not examined. A float is not widened first: 0.1f gives 0.1.
template <typename T> void AppendDigits(std::string& out, T value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    out.append(text.data(), result.ptr);
}

} // namespace

const char* LowerCaseName(AnalyticsType type) {
    switch (type) {
    case AnalyticsType::Facebook:
        return "facebook";
    case AnalyticsType::Firebase:
        return "firebase";
    case AnalyticsType::Appsflyer:
        return "appsflyer";
    case AnalyticsType::Inhouse:
        return "inhouse";
    case AnalyticsType::ByteBrew:
        return "bytebrew";
    // Combined masks end here too: Default is 48, which equals no single type, so it gives an
    // empty name.
    default:
        return "";
    }
}

AnalyticsStatus AnalyticsStatusExtension::Parse(const char* text, AnalyticsStatus fallback) {
    // strcasecmp requires a real string, so null is handled first.
    if (!text) return fallback;
    if (strcasecmp(text, "enabled") == 0) return AnalyticsStatus::Enabled;
    if (strcasecmp(text, "disabled") == 0) return AnalyticsStatus::Disabled;
    if (strcasecmp(text, "awaiting") == 0) return AnalyticsStatus::Awaiting;
    return fallback;
}

void AppendValueText(std::string& out, const AnalyticsValue& value) {
    // to_chars is locale-independent: a point as decimal separator whatever the device language.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch because std::to_chars does not accept it, and Decimal has
            // to be unwrapped to its double.
            if constexpr (std::is_same_v<T, std::monostate>)
                out += "NULL";
            else if constexpr (std::is_same_v<T, bool>)
                out += v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                out += v;
            else if constexpr (std::is_same_v<T, Decimal>)
                AppendDigits(out, v.value);
            else
                AppendDigits(out, v);
        },
        value);
}

std::string ValueText(const AnalyticsValue& value) {
    std::string text;
    AppendValueText(text, value);
    return text;
}

AnalyticsEvent::AnalyticsEvent(std::string name)
    : m_name(std::move(name)), m_parameters(std::make_shared<Shared>()) {}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::string name, AnalyticsValue value) {
    auto& parameters = m_parameters->parameters;
    const auto present = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const auto& entry) { return entry.first == name; });
    // The search is linear and keeps insertion order. A duplicate changes nothing, so the cached
    // text stays valid.
    if (present != parameters.end()) {
        Engine::Log::Error("Analytics event " + m_name + ": parameter \"" + name +
                           "\" given twice; the first value is kept");
        return *this;
    }
    parameters.emplace_back(std::move(name), std::move(value));
    // The text is shared, so this makes every copy rebuild it on its next ToString.
    m_parameters->text.clear();
    return *this;
}

std::string AnalyticsEvent::ToString() const {
    auto& text = m_parameters->text;
    // A built text holds at least the brackets, so empty can only mean not built yet.
    if (!text.empty()) return text;
    // A size estimate, not a limit: a three-letter name with two parameters reserves 3 + 2 + 64 =
    // 69 characters, and longer text still grows.
    text.reserve(m_name.size() + 2 + m_parameters->parameters.size() * 32);
    text += m_name;
    text += " (";
    for (const auto& [key, value] : m_parameters->parameters) {
        text += '"';
        text += key;
        text += "\": \"";
        AppendValueText(text, value);
        text += "\", ";
    }
    // Drops the comma and space left by the last parameter: an event buy with id 5 ends as buy
    // ("id": "5"). Without parameters there is nothing to drop, and the result is buy ().
    if (!m_parameters->parameters.empty()) text.resize(text.size() - 2);
    text += ")";
    return text;
}

} // namespace Ostrel::Core::Platform::Analytics
