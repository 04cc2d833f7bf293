/*
 * Tells wall time in one of two modes: the system clock plus an offset, or a pinned base that
 * advances with the runtime's real time. Set enters the pinned mode, Move shifts whichever mode is
 * active, and Reset clears both.
 */
#include "engine/Core/WallClock.h"

#include "engine/Core/Runtime.h"

#include <optional>

namespace Engine {
namespace {

struct Pin {
    WallClock::TimePoint base;
    double realAtBase = 0;
};

std::optional<Pin> g_pin;
std::chrono::system_clock::duration g_offset{};

// With no current runtime this is zero, so a pinned clock stands still.
double RealTime() { return Runtime::HasCurrent() ? Runtime::Current().RealTime() : 0.0; }

std::chrono::system_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

} // namespace

WallClock::TimePoint WallClock::Now() {
    if (!g_pin) return std::chrono::system_clock::now() + g_offset;
    // A new runtime restarts real time at zero: re-anchor instead of going back.
    const double real = RealTime();
    // Pinned at real time 50 and now reading 2, the clock restarts from base, not base minus 48.
    if (real < g_pin->realAtBase) g_pin->realAtBase = real;
    return g_pin->base + Seconds(real - g_pin->realAtBase);
}

void WallClock::Set(TimePoint time) { g_pin = Pin{time, RealTime()}; }

void WallClock::Move(double seconds) {
    if (g_pin)
        g_pin->base += Seconds(seconds);
    else
        g_offset += Seconds(seconds);
}

bool WallClock::IsPinned() { return g_pin.has_value(); }

void WallClock::Reset() {
    g_pin.reset();
    g_offset = {};
}

} // namespace Engine
