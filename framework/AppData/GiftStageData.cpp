/*
 * Converts the gift bar record to and from five integers separated by semicolons. Parsing is all
 * or nothing: one bad field gives the default record, never a half-filled one.
 */
#include "framework/AppData/GiftStageData.h"

#include <array>
#include <charconv>
#include <optional>

namespace VxCore {
namespace {
std::optional<int> ParseInt(std::string_view part) {
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}
} // namespace

GiftStageData GiftStageData::Parse(std::string_view text) {
    std::array<int, 5> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            // The text still starts with the previous field, so this skips past it. "3;8;1;50;0"
            // gives 3, 8, 1, 50 and not hidden; anything after a fifth separator is ignored.
            const auto separator = text.find(';');
            if (separator == std::string_view::npos) return {};
            text.remove_prefix(separator + 1);
        }
        const auto value = ParseInt(text.substr(0, text.find(';')));
        if (!value) return {};
        fields[i] = *value;
    }
    return {fields[0], fields[1], fields[2], fields[3], fields[4] > 0};
}

std::string GiftStageData::ToString() const {
    return std::to_string(StartLevel) + ';' + std::to_string(FinishLevel) + ';' + std::to_string(AwardType) +
           ';' + std::to_string(AwardCount) + ';' + (Hidden ? '1' : '0');
}

} // namespace VxCore
