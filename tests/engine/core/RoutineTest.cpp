/*
 * Checks when routines run, what they can wait for and what ends them. Each test starts a routine,
 * usually bound to an Object owner, moves the clock with Frames and looks at variables the routine
 * wrote through pointers. A routine runs inside StartRoutine up to its first suspension; the rest
 * happens during later frames. Lambda routines take their state as parameters because the lambda
 * object is gone after the starting statement, while parameters live in the coroutine frame. The
 * variables are declared so that they outlive the frames that use them.
 */
#include "engine/Core/Routine.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskCompletionSource.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Engine;

namespace {

struct RoutineFixture : ClockFixture {
    Runtime& rt = runtime;
};

// Never ends by itself. The first increment happens at the start, so the counter reads one more
// than the number of frames it has lived through.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

// Notes the number of the frame in which the wait ended, which lets a test compare exact frames
// instead of times.
Routine RecordAfter(double seconds, std::vector<std::uint64_t>* frames, const Runtime* rt) {
    co_await WaitForSeconds{seconds};
    frames->push_back(rt->FrameCount());
}

TEST_F(RoutineFixture, RunsSynchronouslyUntilFirstSuspensionThenOncePerFrame) {
    Object owner;
    int counter = 0;
    StartRoutine(owner, CountFrames(&counter));
    EXPECT_EQ(counter, 1);
    Frames(3);
    EXPECT_EQ(counter, 4);
}

// The pointer is moved into the routine's parameter, leaving the coroutine frame as its sole
// owner. The weak pointer can therefore expire only if that frame is really destroyed, not merely
// left suspended.
TEST_F(RoutineFixture, RoutineOfDestroyedOwnerNeverResumesAndItsFrameIsDestroyed) {
    int counter = 0;
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> watch = guard;
    RoutineHandle handle;
    {
        auto owner = std::make_unique<Object>();
        handle = StartRoutine(*owner, [](int* c, std::shared_ptr<int> keep) -> Routine {
            (void)keep;
            for (;;) {
                ++*c;
                co_await NextFrame{};
            }
        }(&counter, std::move(guard)));
        Frames(2);
        EXPECT_EQ(counter, 3);
    }
    Frames(3);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(watch.expired()) << "the coroutine frame (holding the pointer) was not destroyed";
}

// `a` counts the start and one frame, then its handle stops it at 2 while `b`, with the same
// owner, goes on to 3. StopRoutines then ends what the owner still has running.
TEST_F(RoutineFixture, StopByHandleAndByOwner) {
    Object owner;
    int a = 0, b = 0;
    auto ha = StartRoutine(owner, CountFrames(&a));
    StartRoutine(owner, CountFrames(&b));
    Frames(1);
    ha.Stop();
    Frames(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    StopRoutines(owner);
    Frames(2);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineFixture, StoppingItselfFromInsideIsSafe) {
    Object owner;
    int steps = 0;
    RoutineHandle self;
    self = StartRoutine(owner, [](int* s, RoutineHandle* me) -> Routine {
        for (;;) {
            ++*s;
            // Waits for the second step because the first runs inside StartRoutine, before `self`
            // has been assigned. Stop does not cut the body short: it runs on to the co_await and
            // is not resumed from there.
            if (*s == 2) me->Stop();
            co_await NextFrame{};
        }
    }(&steps, &self));
    Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

// At 60 frames a second 0.1 s is frame 6 and 0.5 s is frame 30. The frame numbers are exact, so a
// deadline missed through rounding would show up as one frame too many.
TEST_F(RoutineFixture, WaitForSecondsResumesOnTheFrameThatReachesTheTime) {
    Object owner;
    std::vector<std::uint64_t> frames;
    for (double s : {0.0, 0.1, 0.5, 0.7})
        StartRoutine(owner, RecordAfter(s, &frames, &rt));
    Frames(60);
    // 0 s still waits for the next frame; 0.7 s is frame 42 exactly.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 6, 30, 42}));
}

// Each condition is checked once a frame, and the routine goes on in the very frame that finds it
// met. The second wait begins while the flag is still true, so it holds until the flag is cleared.
TEST_F(RoutineFixture, WaitUntilAndWaitWhile) {
    Object owner;
    bool flag = false;
    int phase = 0;
    StartRoutine(owner, [](bool* f, int* p) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        *p = 1;
        co_await WaitWhile{[f] { return *f; }};
        *p = 2;
    }(&flag, &phase));
    Frames(3);
    EXPECT_EQ(phase, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(phase, 1);
    flag = false;
    Frames(1);
    EXPECT_EQ(phase, 2);
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log->push_back("child end");
}

// The child starts at once inside the parent's first step. Its two NextFrame waits take two
// frames, and the parent continues in the same frame in which the child ends.
TEST_F(RoutineFixture, AwaitingARoutineRunsItAsChildToCompletion) {
    Object owner;
    std::vector<std::string> log;
    StartRoutine(owner, [](std::vector<std::string>* l) -> Routine {
        l->push_back("parent start");
        co_await Child(l);
        l->push_back("parent end");
    }(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// The owner dies while the parent waits for the child and the child waits for a frame. Neither may
// write another line, though the child was not itself started with an owner.
TEST_F(RoutineFixture, ChildOfDestroyedOwnerStopsToo) {
    std::vector<std::string> log;
    {
        Object owner;
        StartRoutine(owner, [](std::vector<std::string>* l) -> Routine {
            co_await Child(l);
            l->push_back("parent end");
        }(&log));
    }
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"child start"}));
}

// The exception is thrown during a frame, after StartRoutine has returned, so no caller could
// catch it. It must end up in the log and not escape from Frames.
TEST_F(RoutineFixture, ExceptionsAreLoggedAndEndTheRoutine) {
    Object owner;
    auto handle = StartRoutine(owner, []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    Frames(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    errors.clear();
    EXPECT_FALSE(handle.IsRunning());
}

// The child fails after a suspension, yet the exception comes out of the parent's co_await, inside
// its try block.
TEST_F(RoutineFixture, ChildExceptionCanBeCaughtByParent) {
    Object owner;
    std::string caught;
    StartRoutine(owner, [](std::string* c) -> Routine {
        try {
            co_await []() -> Routine {
                co_await NextFrame{};
                throw std::runtime_error("child failed");
            }();
        } catch (const std::exception& e) {
            *c = e.what();
        }
    }(&caught));
    Frames(1);
    EXPECT_EQ(caught, "child failed");
}

// SetResult does not resume the routine inline: after two frames the result is set and `got` is
// still empty. Frame 3 delivers it.
TEST_F(RoutineFixture, AwaitingATaskResumesAtTheNextRoutineStageAfterCompletion) {
    Object owner;
    TaskCompletionSource<int> tcs;
    std::optional<int> got;
    std::uint64_t frame = 0;
    StartRoutine(owner,
                 [](Engine::Task<int> t, std::optional<int>* g, std::uint64_t* f, Runtime* r) -> Routine {
                     *g = co_await t;
                     *f = r->FrameCount();
                 }(tcs.Task(), &got, &frame, &rt));
    Frames(2);
    tcs.SetResult(7);
    EXPECT_FALSE(got);
    Frames(1);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(frame, 3u);
}

// The task source outlives the owner, so completing it must not reach a routine whose owner is
// gone.
TEST_F(RoutineFixture, ATaskCompletingAfterTheOwnerDiedDoesNotResumeIt) {
    TaskCompletionSource<> tcs;
    bool resumed = false;
    {
        Object owner;
        StartRoutine(owner, [](Engine::Task<> t, bool* r) -> Routine {
            co_await t;
            *r = true;
        }(tcs.Task(), &resumed));
    }
    tcs.SetResult();
    Frames(2);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineFixture, DeadOwnerDoesNotStart) {
    int counter = 0;
    // Ends the owner's life without destroying the object, so it can still be passed to
    // StartRoutine. Not even the part before the first suspension may run then.
    struct Dying : Object {
        void Die() { ExpireLife(); }
    } dying;
    dying.Die();
    auto h = StartRoutine(dying, CountFrames(&counter));
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(h.IsRunning());
}

} // namespace
