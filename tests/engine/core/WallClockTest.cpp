/*
 * Checks that a pinned wall clock advances with the frame loop, can be moved by hand and returns
 * to system time after Reset.
 */
#include "engine/Core/WallClock.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using Engine::WallClock;

TEST(WallClockTest, APinnedClockRunsWithTheFrameLoopAndMovesByHand) {
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    const WallClock::TimePoint start = sys_days{year{2026} / 1 / 1};
    WallClock::Set(start);
    for (int i = 0; i < 60; ++i)
        runtime.Tick();
    EXPECT_EQ(duration_cast<milliseconds>(WallClock::Now() - start).count(), 1000);
    WallClock::Move(-7200);
    // 60 frames added 1 second, and moving back 7200 leaves -7199.
    EXPECT_EQ(duration_cast<seconds>(WallClock::Now() - start).count(), -7199);
    WallClock::Reset();
    EXPECT_FALSE(WallClock::IsPinned());
    // The two clocks are read one after the other, so a small difference is allowed.
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now() - system_clock::now()).count()), 2);
}
