/*
 * Checks how tasks complete, fail and resume the code that awaits them. A TaskCompletionSource is
 * the producer's end: it sets a result or an exception, and the awaiting code continues during a
 * later frame, not inside the setter. A task that is already complete is the exception, since
 * awaiting it does not suspend. The last tests look at shutdown, using shared pointers held by
 * suspended tasks to see whether their frames are released with the runtime.
 */
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskCompletionSource.h"
#include "engine/Core/TaskHelpers.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Engine;

namespace {

struct TaskFixture : ClockFixture {
    Runtime& rt = runtime;
};

// Has no error handling, so an exception from `source` leaves through the co_await and becomes the
// fault of the returned task.
Task<int> Doubled(Task<int> source) {
    const int v = co_await source;
    co_return v * 2;
}

TEST_F(TaskFixture, ContinuationOfAwaitingTaskRunsAtNextFrame) {
    TaskCompletionSource<int> tcs;
    auto doubled = Doubled(tcs.Task());
    EXPECT_FALSE(doubled.IsCompleted());
    tcs.SetResult(21);
    EXPECT_FALSE(doubled.IsCompleted()) << "continuations never run inline";
    Frames(1);
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
}

TEST_F(TaskFixture, AwaitingACompletedTaskContinuesAtOnce) {
    auto doubled = Doubled(Task<int>::FromResult(5));
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 10);
}

// SetResult reports whether it took effect; a second call returns false and leaves the first value
// in place.
TEST_F(TaskFixture, OnlyTheFirstResultCounts) {
    TaskCompletionSource<int> tcs;
    EXPECT_TRUE(tcs.SetResult(1));
    EXPECT_FALSE(tcs.SetResult(2));
    EXPECT_EQ(tcs.Task().Result(), 1);
}

TEST_F(TaskFixture, ExceptionsTravelToTheAwaiter) {
    TaskCompletionSource<int> tcs;
    auto doubled = Doubled(tcs.Task());
    // Nothing is thrown here. The exception is stored, raised again in Doubled on the next frame,
    // and raised once more when Result is called.
    tcs.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    Frames(1);
    ASSERT_TRUE(doubled.IsFaulted());
    EXPECT_THROW(doubled.Result(), std::runtime_error);
}

TEST_F(TaskFixture, UnobservedFaultIsLogged) {
    // The returned task is dropped at the end of this statement with nobody having looked at its
    // fault, so the message is logged without running a frame.
    Task<int>::FromException(std::make_exception_ptr(std::runtime_error("lost")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lost"), std::string::npos);
    errors.clear();
}

// The condition is checked once at the call and once a frame: 3, 2 and 1 are above zero, and the
// check on frame 3 sees 0 and completes the task.
TEST_F(TaskFixture, WaitWhileCompletesOnTheFrameTheConditionTurnsFalse) {
    int remaining = 3;
    auto task = WaitWhileAsync([&] { return remaining-- > 0; });
    Frames(2);
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskFixture, WaitWhileWithFalseConditionIsCompleteAtOnce) {
    EXPECT_TRUE(WaitWhileAsync([] { return false; }).IsCompleted());
}

TEST_F(TaskFixture, WaitWhileConditionThrowingFaultsTheTask) {
    int calls = 0;
    auto task = WaitWhileAsync([&]() -> bool {
        // Call 1 happens inside WaitWhileAsync and call 2 on the first frame, so the exception is
        // thrown in the frame loop and has to be turned into a fault.
        if (++calls == 2) throw std::runtime_error("bad condition");
        return true;
    });
    Frames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// 0.5 seconds is 30 frames, so the task is still pending after 29.
TEST_F(TaskFixture, DelayCompletesAfterEngineSeconds) {
    auto task = DelayAsync(0.5);
    Frames(29);
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskFixture, OnCompletedRunsOnceAtTheNextRoutineStage) {
    TaskCompletionSource<> tcs;
    int calls = 0;
    tcs.Task().OnCompleted([&] { ++calls; });
    tcs.SetResult();
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskFixture, PendingTaskFramesAreReleasedWithTheRuntime) {
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> watch = guard;
    {
        Runtime local(std::make_unique<ManualClock>());
        // The coroutine frame holds the sole strong reference. The 100 second delay cannot end in
        // this scope, so the pointer expires only if the frame is released.
        auto task = [](std::shared_ptr<int> keep) -> Task<void> {
            co_await DelayAsync(100);
            (void)keep;
        }(std::move(guard));
    }
    EXPECT_TRUE(watch.expired());
}

// A task frame suspended on something that never completes is ended with its runtime:
// nothing it holds outlives the run, and it is never resumed.
struct NeverCompleting {
    const char* name;
    // Gives the task to await; may park a producer in `kept` that outlives the runtime.
    std::function<Task<void>(std::shared_ptr<TaskCompletionSource<void>>& kept)> source;
};

// GoogleTest finds this function through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const NeverCompleting& shape, std::ostream* out) { *out << shape.name; }

// Does not use ClockFixture, because the test has to destroy its runtime halfway and then look at
// what is left.
class PendingFrames : public ::testing::TestWithParam<NeverCompleting> {};

TEST_P(PendingFrames, EndWithTheRuntimeWithoutResuming) {
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> watch = guard;
    // Declared outside the inner block so that a parked source is still alive when the runtime is
    // destroyed. `resumed` is out here too, since the task refers to it.
    std::shared_ptr<TaskCompletionSource<void>> kept;
    bool resumed = false;
    {
        Runtime local(std::make_unique<ManualClock>());
        auto awaited = GetParam().source(kept);
        [](Task<void> awaited, std::shared_ptr<int> keep, bool& resumed) -> Task<void> {
            co_await awaited;
            resumed = true;
            (void)keep;
        }(awaited, std::move(guard), resumed);
        // A few frames show that the task stays suspended while the runtime is alive, so the later
        // release must come from the shutdown.
        for (int i = 0; i < 3; ++i)
            local.Tick();
        EXPECT_FALSE(watch.expired()) << "still waiting while the runtime runs";
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(resumed);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, PendingFrames,
    ::testing::Values(NeverCompleting{"AbandonedSource",
                                      [](auto&) {
                                          // The source is destroyed on return, leaving a task that
                                          // nobody can complete any more.
                                          TaskCompletionSource<void> dropped;
                                          return dropped.Task();
                                      }},
                      NeverCompleting{"SourceKeptBeyondTheRun",
                                      [](auto& kept) {
                                          // The source stays reachable through `kept`, so its
                                          // ability to complete the task must not keep the waiting
                                          // frame alive.
                                          kept = std::make_shared<TaskCompletionSource<void>>();
                                          return kept->Task();
                                      }},
                      NeverCompleting{"TaskAwaitingAKeptSource",
                                      [](auto& kept) {
                                          kept = std::make_shared<TaskCompletionSource<void>>();
                                          // Makes a chain of two suspended frames: the test's task
                                          // waits for this one, which waits for the kept source.
                                          // Both have to go.
                                          return [](Task<void> inner) -> Task<void> {
                                              co_await inner;
                                          }(kept->Task());
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
