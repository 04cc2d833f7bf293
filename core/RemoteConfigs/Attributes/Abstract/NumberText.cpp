/*
 * Reads numbers from config text independently of the locale. ParseInt32 hands the digits straight
 * to std::from_chars, while ParseFloat walks the text with one index, copies what it accepts into
 * a canonical string and converts that. Both give nullopt unless the whole trimmed text is used
 * up: "-1,234.5e2" becomes "-1234.5e2" and then -123450.
 */
#include "core/RemoteConfigs/Attributes/Abstract/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract::NumberText {
namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the digits of an integer part, dropping group separators that follow a digit.
bool TakeIntegerPart(std::string_view text, std::size_t& i, std::string& out) {
    // Measured from here because out may already hold a minus sign, which must not count as a
    // digit before a comma.
    const std::size_t start = out.size();
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && out.size() > start))) {
        if (text[i] != ',') out += text[i];
        ++i;
    }
    return out.size() > start;
}

// Returns false when there is no digit at i, which lets the caller refuse an exponent without
// digits.
bool TakeDigits(std::string_view text, std::size_t& i, std::string& out) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        out += text[i++];
    return i > start;
}
} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    // from_chars accepts a minus itself, so without the digit test "+-5" and "--5" would pass.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    // Held in 64 bits because the magnitude of -2147483648 does not fit in 32; the range is tested
    // after the sign is applied.
    std::int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    std::string canonical;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A plus is dropped, since from_chars does not accept one in front of the number.
        if (text[i] == '-') canonical += '-';
        ++i;
    }
    bool digits = TakeIntegerPart(text, i, canonical);
    if (i < text.size() && text[i] == '.') {
        canonical += text[i++];
        // TakeDigits comes first so that it runs even when digits is already true. Digits on one
        // side of the point are enough: "5." and ".5" pass, "." does not.
        digits = TakeDigits(text, i, canonical) || digits;
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        canonical += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
        if (!TakeDigits(text, i, canonical)) return std::nullopt;
    }
    // Anything left over, as in "12abc" or "1 2", refuses the text.
    if (i != text.size()) return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // An out-of-range text would give an infinite cooldown or timeout; refuse it.
    if (ec != std::errc() || end != canonical.data() + canonical.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract::NumberText
