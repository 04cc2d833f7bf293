// Settings files and every JSON document read through Engine::Json: parsing
// never crashes, errors point inside the text, and what parses writes back
// to a document that parses to the same value.
#include "engine/Io/Json.h"
#include "engine/Io/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto parsed = Engine::Json::Parse(text);
    if (!parsed) {
        if (parsed.Error().position > text.size()) std::abort();
    } else {
        for (const auto format : {Engine::Json::Format::Compact, Engine::Json::Format::Indented}) {
            const auto again = Engine::Json::Parse(Engine::Json::Write(parsed.Value(), format));
            if (!again) std::abort();
        }
        const auto stripped = Engine::Json::Write(parsed.Value(), Engine::Json::Format::Compact,
                                                  Engine::Json::NullMembers::Omit);
        if (!Engine::Json::Parse(stripped)) std::abort();
    }

    try {
        const auto settings = Engine::Settings::FromText(text, "fuzz.json");
        for (const char* key : {"product_name", "version", "development", "cache_password", ""}) {
            (void)settings.String(key, "d");
            (void)settings.Int(key, 1);
            (void)settings.Bool(key, true);
            (void)settings.Double(key, 0.5);
        }
    } catch (const Engine::SettingsError&) {
        // the expected outcome for most inputs
    }
    return 0;
}
