// How long the frame loop may sleep: what each subsystem reports as its next due time, and
// how engine time catches up after a sleep.
#include "engine/Core/Awaitables.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskHelpers.h"
#include "engine/Core/Timer.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

constexpr double Frame = 1.0 / 60; // the manual clock's frame

struct DueFixture : ClockFixture {
    Runtime& rt = runtime;
};

// With no timer, routine, task or tween started, the runtime has no due time and reports NeverDue
// instead of a number of seconds.
TEST_F(DueFixture, NothingPendingIsNeverDue) {
    Frames(2);
    EXPECT_EQ(rt.SecondsUntilDue(), Runtime::NeverDue);
}

// One way to keep the runtime waiting. `start` gets the test's own flag by reference, so a case
// can wait on it, and runs once before the two frames.
struct DueCase {
    const char* name;
    std::function<void(bool& flag)> start;
    double dueAfterTwoFrames; // seconds, or NeverDue
};

void Noop() {}

// Suspends once, on engine time or real time, so the table can check both waits with one routine.
Routine WaitSeconds(double seconds, bool realTime) {
    if (realTime)
        co_await WaitForRealSeconds{seconds};
    else
        co_await WaitForSeconds{seconds};
}

Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
}

// `flag` is a reference kept in the suspended routine, so the caller's variable has to outlive
// every frame that may still check it.
Routine WaitFlag(bool& flag) {
    const WaitUntil raised{[&flag] { return flag; }};
    co_await raised;
}

class DueTable : public DueFixture, public ::testing::WithParamInterface<DueCase> {};

// The two frames run first, so a wait of 1 second has 1 - 2/60, about 0.967, left. NeverDue is a
// marker and is compared exactly; real durations carry rounding and get a tolerance.
TEST_P(DueTable, ReportsTheNextDueTime) {
    bool flag = false;
    GetParam().start(flag);
    Frames(2);
    const double expected = GetParam().dueAfterTwoFrames;
    if (expected == Runtime::NeverDue)
        EXPECT_EQ(rt.SecondsUntilDue(), Runtime::NeverDue);
    else
        EXPECT_NEAR(rt.SecondsUntilDue(), expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DueTable,
    ::testing::Values(
        DueCase{"Timer", [](bool&) { Timer::After(1, [] {}); }, 1 - 2 * Frame},
        DueCase{"RealTimeTimer", [](bool&) { Timer::After(0.5, Noop, true); }, 0.5 - 2 * Frame},
        DueCase{"RepeatingTimer", [](bool&) { Timer::Every(0.25, [] {}); }, 0.25 - 2 * Frame},
        DueCase{"WaitForSeconds", [](bool&) { StartRoutine(WaitSeconds(2, false)); }, 2 - 2 * Frame},
        DueCase{"WaitForRealSeconds", [](bool&) { StartRoutine(WaitSeconds(2, true)); }, 2 - 2 * Frame},
        DueCase{"NextFrameLoop", [](bool&) { StartRoutine(WaitFrames(10)); }, 0},
        // A condition reads state that only a frame doing work changes: it keeps nobody awake.
        DueCase{"Condition", [](bool& flag) { StartRoutine(WaitFlag(flag)); }, Runtime::NeverDue},
        DueCase{"WaitWhileAsync",
                [](bool& flag) { WaitWhileAsync([&flag] { return !flag; }).OnCompleted([] {}); },
                Runtime::NeverDue},
        DueCase{"PlayingTween",
                [](bool&) {
                    // Static because the tween keeps calling the getter and setter after this
                    // lambda has returned, when a plain local would be gone.
                    static float x = 0;
                    Tween::Sequence::Create()->Append(
                        Tween::To([] { return x; }, [](float v) { x = v; }, 1.0f, 1.0));
                },
                0}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.5 seconds is 30 frames. After 29 there is still a frame to wait; frame 30 fires the timer and
// reports 0, since its callback may have changed something another frame must pick up. One frame
// without work then brings back NeverDue.
TEST_F(DueFixture, AFrameThatDidWorkAsksForTheNext) {
    int fired = 0;
    Timer::After(0.5, [&] { ++fired; });
    Frames(29);
    EXPECT_GT(rt.SecondsUntilDue(), 0);
    Frames(1); // the timer fires in this frame
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rt.SecondsUntilDue(), 0);
    Frames(1);
    EXPECT_EQ(rt.SecondsUntilDue(), Runtime::NeverDue);
}

TEST_F(DueFixture, AConditionIsCheckedAgainOnceAFrameRuns) {
    bool flag = false, resumed = false;
    // The state comes in as parameters, not captures: the lambda object dies at the end of this
    // statement, while parameters live on in the suspended routine.
    StartRoutine([](bool& flag, bool& resumed) -> Routine {
        const WaitUntil raised{[&flag] { return flag; }};
        co_await raised;
        resumed = true;
    }(flag, resumed));
    Frames(3);
    EXPECT_EQ(rt.SecondsUntilDue(), Runtime::NeverDue);
    // Setting the flag wakes nothing by itself; the routine goes on because the next frame
    // evaluates the condition again.
    flag = true;
    Frames(1);
    EXPECT_TRUE(resumed);
}

// A playing tween changes its value on each frame, so it reports 0 until it ends. Half a second is
// 30 frames: after 29 the value is short of 1, and on frame 30 it is exactly 1 and nothing is due
// any more.
TEST_F(DueFixture, ATweenIsDueUntilItEnds) {
    float x = 0;
    Tween::Sequence::Create()->Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5));
    Frames(29);
    EXPECT_LT(x, 1.0f);
    EXPECT_EQ(rt.SecondsUntilDue(), 0);
    Frames(1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(rt.SecondsUntilDue(), Runtime::NeverDue);
}

// A system-like clock whose next delta the test sets.
class SteppedClock final : public IClock {
public:
    // Keeps a reference, so the test can change the next delta between ticks; the variable has to
    // outlive the runtime that owns this clock.
    explicit SteppedClock(double& next) : _next(next) {}
    double NextDelta() override { return _next; }
    bool IsManual() const override { return false; }

private:
    double& _next;
};

TEST(DueAfterIdle, SleptTimeCountsForTimersButNotAsTheFrameDelta) {
    double next = Frame;
    Runtime rt(std::make_unique<SteppedClock>(next));
    int fired = 0;
    Timer::After(3, [&] { ++fired; });
    rt.Tick();
    next = 5; // the loop slept five seconds
    // Has to come before the tick that follows the sleep. That tick adds the full 5 seconds to
    // engine time, which takes the 3 second timer past its deadline, but reports ResumeDelta as
    // the frame's delta.
    rt.ResumeAfterIdle();
    rt.Tick();
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(rt.Time(), Frame + 5, 1e-9);
    EXPECT_NEAR(rt.DeltaTime(), Runtime::ResumeDelta, 1e-12);
    // A stall while busy is still capped, in delta and in engine time.
    rt.Tick();
    // The clock still returns 5, but no ResumeAfterIdle came before this tick, so delta and engine
    // time grow by MaxDelta. Real time takes the whole step: Frame + 5 + 5.
    EXPECT_NEAR(rt.DeltaTime(), Runtime::MaxDelta, 1e-12);
    EXPECT_NEAR(rt.Time(), Frame + 5 + Runtime::MaxDelta, 1e-9);
    EXPECT_NEAR(rt.RealTime(), Frame + 10, 1e-9);
}

} // namespace
