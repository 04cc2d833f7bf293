#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TaskCompletionSource.h"
#include "engine/Core/TaskHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

struct TaskFixture : ::testing::Test {
    Runtime rt{std::make_unique<ManualClock>()};
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            rt.Tick();
    }
};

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

TEST_F(TaskFixture, OnlyTheFirstResultCounts) {
    TaskCompletionSource<int> tcs;
    EXPECT_TRUE(tcs.SetResult(1));
    EXPECT_FALSE(tcs.SetResult(2));
    EXPECT_EQ(tcs.Task().Result(), 1);
}

TEST_F(TaskFixture, ExceptionsTravelToTheAwaiter) {
    TaskCompletionSource<int> tcs;
    auto doubled = Doubled(tcs.Task());
    tcs.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    Frames(1);
    ASSERT_TRUE(doubled.IsFaulted());
    EXPECT_THROW(doubled.Result(), std::runtime_error);
}

TEST_F(TaskFixture, UnobservedFaultIsLogged) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, const std::string& text) {
        if (level == Log::Level::Error) errors.push_back(text);
    });
    Task<int>::FromException(std::make_exception_ptr(std::runtime_error("lost")));
    Log::ResetSink();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lost"), std::string::npos);
}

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
        if (++calls == 2) throw std::runtime_error("bad condition");
        return true;
    });
    Frames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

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
        auto task = [](std::shared_ptr<int> keep) -> Task<void> {
            co_await DelayAsync(100);
            (void)keep;
        }(std::move(guard));
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace
