/*
 * Converts text tables to and from JSON. The stored form wraps the table with its download time,
 * the server's form is the bare table, and both are checked by ReadTable.
 */
#include "framework/Localization/LocalizationData.h"

#include <nlohmann/json.hpp>

namespace VxCore::Localization {
namespace {

// All or nothing: {"a": "x", "b": 3} gives none, not a table with only "a". An empty object is a
// valid, empty table.
std::optional<LocalizationData::Table> ReadTable(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    LocalizationData::Table table;
    for (const auto& [key, text] : value.items()) {
        if (!text.is_string()) return std::nullopt;
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

nlohmann::json ParseOrNull(std::string_view text) {
    // The last argument turns exceptions off; malformed text gives a discarded value, which is not
    // an object and so fails the callers' checks.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace

std::string LocalizationData::ToJson() const {
    return nlohmann::json{{"data", Data}, {"timestamp", Timestamp}}.dump();
}

std::optional<LocalizationData> LocalizationData::FromJson(std::string_view text) {
    const auto json = ParseOrNull(text);
    if (!json.is_object() || !json.contains("data")) return std::nullopt;
    auto table = ReadTable(json["data"]);
    if (!table) return std::nullopt;
    std::int64_t timestamp = 0;
    // A missing timestamp is accepted as 0, but one of another type, even 12.5, rejects the whole
    // text.
    if (json.contains("timestamp")) {
        if (!json["timestamp"].is_number_integer()) return std::nullopt;
        timestamp = json["timestamp"].get<std::int64_t>();
    }
    return LocalizationData(std::move(*table), timestamp);
}

std::optional<LocalizationData::Table> LocalizationData::ParseTable(std::string_view text) {
    return ReadTable(ParseOrNull(text));
}

} // namespace VxCore::Localization
