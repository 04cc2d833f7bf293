#pragma once
// Shared by the record readers only; keeps nlohmann out of the record headers.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Quadrix::RecordJson {

using Json = nlohmann::ordered_json;

// A 32-bit integer member value; anything else (fractions, text, overflow) is rejected.
inline bool ReadInt32(const Json& value, std::int32_t& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return false;
    } else {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
    return true;
}

} // namespace Quadrix::RecordJson
