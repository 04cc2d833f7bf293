#pragma once
#include <chrono>

namespace Engine {

// The wall clock the game reads for dates (install time, day windows, reminders). Durations are
// measured on engine time instead, so moving this clock never gives a negative visit. Tests and the
// harness move or pin it; a pinned clock advances with the real time of the current runtime.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // From now on the clock reads `time`, advancing with the runtime's real time.
    static void Set(TimePoint time);
    // Moves the clock by `seconds` (negative goes back).
    static void Move(double seconds);
    static bool IsPinned();
    // Back to the system clock.
    static void Reset();
};

} // namespace Engine
