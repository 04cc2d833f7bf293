/*
 * Converts between clock readings, zoneless local date-times and their stored text. Parsing works
 * by small Take functions that each consume a piece from the front of a shared view, so they must
 * run in the order of the text, and Parse accepts the result only if nothing is left over.
 * Conversions between local time and UTC go through the C library and so follow the device's
 * current zone.
 */
#include "framework/AppData/LocalDateTime.h"

#include "engine/Core/WallClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace VxCore {
namespace {
using namespace std::chrono;

// Reads 1..maxDigits digits at `text` and advances past them.
std::optional<int> TakeNumber(std::string_view& text, std::size_t maxDigits) {
    std::size_t n = 0;
    // Digits beyond the limit stay in the text for the next step to refuse: in "2024-01-123" the
    // day is 12 and the left-over 3 makes Parse fail.
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n == 0) return std::nullopt;
    int value = 0;
    // The callers ask for at most 7 digits, so the value fits an int.
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    // On a mismatch the text is left untouched, which lets callers probe for optional parts.
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<local_days> TakeDate(std::string_view& text) {
    const auto y = TakeNumber(text, 4);
    if (!y || !TakeChar(text, '-')) return std::nullopt;
    const auto m = TakeNumber(text, 2);
    if (!m || !TakeChar(text, '-')) return std::nullopt;
    const auto d = TakeNumber(text, 2);
    if (!d) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // Rejects dates the calendar lacks, such as 30 February or month 0.
    if (!date.ok()) return std::nullopt;
    return local_days{date};
}

std::optional<seconds> TakeTime(std::string_view& text) {
    const auto h = TakeNumber(text, 2);
    if (!h || *h > 23 || !TakeChar(text, ':')) return std::nullopt;
    const auto m = TakeNumber(text, 2);
    if (!m || *m > 59) return std::nullopt;
    int s = 0;
    if (TakeChar(text, ':')) {
        const auto parsed = TakeNumber(text, 2);
        if (!parsed || *parsed > 59) return std::nullopt;
        s = *parsed;
        // A fraction is consumed but dropped, so 12:30:15.999 gives 12:30:15. A dot needs at least
        // one digit after it.
        if (TakeChar(text, '.') && !TakeNumber(text, 7)) return std::nullopt;
    }
    return hours{*h} + minutes{*m} + seconds{s};
}
} // namespace

sys_seconds LocalDateTime::UtcNow() { return floor<seconds>(Engine::WallClock::Now()); }

sys_seconds LocalDateTime::ToUtc(local_seconds value) {
    std::tm tm{};
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date{days};
    const hh_mm_ss time{value - days};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(time.hours().count());
    tm.tm_min = static_cast<int>(time.minutes().count());
    tm.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value makes mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    return sys_seconds{seconds{std::mktime(&tm)}};
}

local_seconds LocalDateTime::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::WallClock::Now());
    std::tm tm{};
    // localtime_r fills the caller's own tm, so no static buffer is shared with other calls.
    localtime_r(&now, &tm);
    const year_month_day date{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                              day{static_cast<unsigned>(tm.tm_mday)}};
    return local_days{date} + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

std::string LocalDateTime::Format(local_seconds value) {
    // Rounding down, not towards zero, keeps the time of day from going negative for dates before
    // 1970.
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date{days};
    const hh_mm_ss time{value - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<local_seconds> LocalDateTime::Parse(std::string_view text) {
    text = Trim(text);
    const auto date = TakeDate(text);
    if (!date) return std::nullopt;
    // A date alone means midnight at its start.
    if (text.empty()) return local_seconds{*date};
    if (!TakeChar(text, 'T') && !TakeChar(text, ' ')) return std::nullopt;
    const auto time = TakeTime(text);
    // Trailing characters make the whole text invalid. "2024-3-5 7:05" passes and gives
    // 2024-03-05T07:05:00.
    if (!time || !text.empty()) return std::nullopt;
    return *date + *time;
}

} // namespace VxCore
