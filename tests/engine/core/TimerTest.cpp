/*
 * Checks on which frames timers fire and what stops them. Most tests start a timer with Record,
 * advance the fixture's clock and compare the frame numbers collected in `fired`. At 60 frames a
 * second, 0.1 seconds is 6 frames. The last two tests build their own runtime to try long frames
 * and real time.
 */
#include "engine/Core/Timer.h"
#include "engine/Core/Runtime.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct TimerFixture : ClockFixture {
    Runtime& rt = runtime;
    std::vector<std::uint64_t> fired;
    // The callback refers to the fixture, so it must not run after the test object is gone.
    std::function<void()> Record() {
        return [this] { fired.push_back(rt.FrameCount()); };
    }
};

TEST_F(TimerFixture, AfterFiresOnceOnTheFrameThatReachesIt) {
    Timer::After(0.7, Record());
    Frames(100);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{42}));
}

// The 31 frames hold five full periods of 6. Restarting the count from a late frame would shift
// the later numbers.
TEST_F(TimerFixture, EveryKeepsItsPeriodWithoutDrift) {
    auto d = Timer::Every(0.1, Record());
    Frames(31);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{6, 12, 18, 24, 30}));
    d.Dispose();
    Frames(10);
    EXPECT_EQ(fired.size(), 5u);
}

TEST_F(TimerFixture, DisposeBeforeItFires) {
    auto d = Timer::After(0.1, Record());
    Frames(3);
    d.Dispose();
    Frames(10);
    EXPECT_TRUE(fired.empty());
}

// 0.05 seconds is 3 frames, so the timer fires once before the owner dies and would fire again on
// frame 6 if it survived.
TEST_F(TimerFixture, OwnerBoundTimerStopsWhenTheOwnerDies) {
    {
        Object owner;
        Timer::Every(owner, 0.05, Record());
        Frames(3);
    }
    Frames(10);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{3}));
}

// The outer timer fires on frame 6, and the inner one counts its own 6 frames from there.
TEST_F(TimerFixture, TimerStartedInACallbackCountsFromThen) {
    Timer::After(0.1, [this] { Timer::After(0.1, Record()); });
    Frames(20);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{12}));
}

TEST_F(TimerFixture, ThrowingCallbackIsLoggedAndOtherTimersStillFire) {
    Timer::After(0.1, [] { throw std::runtime_error("broken"); });
    Timer::After(0.1, Record());
    Frames(6);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{6}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    errors.clear();
}

// Frames of a third of a second under a non-manual clock.
class LongFrames final : public IClock {
public:
    double NextDelta() override { return Runtime::MaxDelta; }
    bool IsManual() const override { return false; }
};

// Periods end at 0.1, 0.2 and 0.3 within a single tick, and each gets its own call instead of
// being merged into one.
TEST(TimerLongFrame, RepeatingTimerCatchesUpOncePerPeriod) {
    Runtime rt(std::make_unique<LongFrames>());
    int count = 0;
    Timer::Every(0.1, [&] { ++count; });
    rt.Tick();
    EXPECT_EQ(count, 3);
}

TEST(TimerRealTime, RealTimeTimerFollowsRealTime) {
    Runtime rt(std::make_unique<ManualClock>());
    bool fired = false;
    Timer::After(
        0.5, [&] { fired = true; }, true);
    for (int i = 0; i < 29; ++i)
        rt.Tick();
    EXPECT_FALSE(fired);
    rt.Tick();
    EXPECT_TRUE(fired);
}

} // namespace
