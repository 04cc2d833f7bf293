#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace VxCore {

// Local wall-clock date-times as the player data stores them (no zone).
class LocalDateTime {
public:
    // The game's wall clock (Engine::WallClock) in the device's zone.
    static std::chrono::local_seconds Now();
    static std::chrono::sys_seconds UtcNow();
    // A local time of the device's zone as UTC.
    static std::chrono::sys_seconds ToUtc(std::chrono::local_seconds value);
    // yyyy-MM-ddTHH:mm:ss
    static std::string Format(std::chrono::local_seconds value);
    // Lenient: a date (yyyy-M-d), optionally followed by "T" or a space and H:mm[:ss[.fraction]];
    // white space around is ignored. None for anything else or an impossible date.
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
};

} // namespace VxCore
