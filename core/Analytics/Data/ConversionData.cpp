/*
 * Keeps the attribution parameters and answers which media source they name. Init replaces the
 * whole set and renames one source value, so MediaSource must be called after it to see the
 * adjusted name.
 */
#include "core/Analytics/Data/ConversionData.h"

#include "engine/Core/Log.h"

namespace Ads::Data {

using Ostrel::Core::Platform::Analytics::ValueText;

void ConversionData::Init(Ostrel::Core::Platform::Analytics::AnalyticsParameters dictionary) {
    m_conversionDataDictionary = std::move(dictionary);
    for (auto& [key, value] : m_conversionDataDictionary) {
        if (key != MediaSourceParam || ValueText(value) != "restricted") continue;
        value = std::string("facebook ads");
        Engine::Log::Info(
            "Appsflyer media_source param value set as \"facebook ads\" instead \"restricted\"");
    }
}

std::string ConversionData::MediaSource() const {
    for (const auto& [key, value] : m_conversionDataDictionary)
        if (key == MediaSourceParam) return ValueText(value);
    // Without the key the result is an empty string, the same as for a source stored as empty
    // text.
    return {};
}

} // namespace Ads::Data
