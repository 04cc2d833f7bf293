#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace VxCore::Localization {

// A table of interface texts with the time it was downloaded (seconds since
// 1970-01-01 UTC); stored as {"data": {...}, "timestamp": n}.
class LocalizationData {
public:
    using Table = std::map<std::string, std::string>;

    LocalizationData() = default;
    LocalizationData(Table data, std::int64_t timestamp) : Data(std::move(data)), Timestamp(timestamp) {}

    Table Data;
    std::int64_t Timestamp = 0;

    std::string ToJson() const;
    // None when the text is not a {"data": {string: string}, "timestamp": int} object.
    static std::optional<LocalizationData> FromJson(std::string_view text);
    // The server's form: a plain object of key -> text.
    static std::optional<Table> ParseTable(std::string_view text);
};

} // namespace VxCore::Localization
