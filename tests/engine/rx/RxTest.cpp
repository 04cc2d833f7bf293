/*
 * Tests the observable streams: subjects, reactive properties, disposable subscriptions, and the
 * frame and pause streams tied to the runtime. Subscribe returns a handle whose Dispose ends
 * delivery, and values arrive synchronously inside OnNext. Frame-driven streams advance only when
 * a test calls Frames.
 */
#include "engine/Core/Runtime.h"
#include "engine/Rx/ApplicationPause.h"
#include "engine/Rx/CompositeDisposable.h"
#include "engine/Rx/Observable.h"
#include "engine/Rx/ReactiveProperty.h"
#include "engine/Rx/Subject.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Rx;

namespace {

struct RxFixture : ClockFixture {
    Runtime& rt = runtime;
};

TEST_F(RxFixture, SubjectDeliversToSubscribersUntilDisposed) {
    Subject<int> subject;
    std::vector<int> a, b;
    auto da = subject.Subscribe([&](int v) { a.push_back(v); });
    // The returned handle is dropped on purpose: letting it go does not unsubscribe, and b still
    // receives 2.
    subject.Subscribe([&](int v) { b.push_back(v); });
    subject.OnNext(1);
    da.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(a, (std::vector<int>{1}));
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
}

TEST_F(RxFixture, SubscriberAddedOrRemovedDuringOnNext) {
    Subject<int> subject;
    std::vector<std::string> log;
    // Declared ahead of the first subscription, whose callback disposes it, and filled in only
    // afterwards.
    Disposable second;
    subject.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        // Takes effect within the delivery under way, so the second subscriber does not see 1.
        second.Dispose();
        // A subscriber added during delivery waits for the next value, so "late 1" is not logged.
        subject.Subscribe([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = subject.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
}

TEST_F(RxFixture, DisposingAfterTheSubjectIsGoneIsHarmless) {
    Disposable d;
    {
        Subject<int> subject;
        d = subject.Subscribe([](int) {});
    }
    // The handle outlives its subject, so disposing must not reach into it.
    d.Dispose();
    EXPECT_TRUE(d.IsDisposed());
}

TEST_F(RxFixture, ReactivePropertySubscribeGivesCurrentValueThenChangesOnly) {
    ReactiveProperty<int> hints(3);
    std::vector<int> all, changes;
    hints.Subscribe([&](int v) { all.push_back(v); });
    hints.SubscribeChanges([&](int v) { changes.push_back(v); });
    // Setting the same value notifies nobody. Then 4 is a change and the forced 4 repeats it, so
    // all holds 3, 4, 4 and changes lacks only the initial 3.
    hints.SetValue(3);
    hints.SetValue(4);
    hints.SetValueAndForceNotify(4);
    EXPECT_EQ(all, (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(changes, (std::vector<int>{4, 4}));
    EXPECT_EQ(hints.Value(), 4);
}

TEST_F(RxFixture, CompositeDisposesEverythingOnDestruction) {
    Subject<int> subject;
    int calls = 0;
    {
        CompositeDisposable subscriptions;
        subscriptions.Add(subject.Subscribe([&](int) { ++calls; }));
        subscriptions += subject.Subscribe([&](int) { ++calls; });
        subject.OnNext(0);
    }
    // Both callbacks ran once in the scope; this value finds no subscriber, so the count stays at
    // 2.
    subject.OnNext(0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxFixture, AddingToADisposedCompositeDisposesAtOnce) {
    Subject<int> subject;
    CompositeDisposable subscriptions;
    subscriptions.Dispose();
    // A disposed composite stays disposed, so what is added later would otherwise never be
    // released.
    subscriptions.Add(subject.Subscribe([](int) {}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxFixture, EveryUpdateEmitsEachFrameUntilDisposed) {
    std::vector<std::uint64_t> frames;
    auto d = EveryUpdate().Subscribe([&](std::uint64_t f) { frames.push_back(f); });
    Frames(3);
    d.Dispose();
    Frames(2);
    // Three frames are numbered from 1; the two after Dispose add nothing.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(RxFixture, ApplicationPauseStreamBelongsToTheRuntime) {
    std::vector<bool> seen;
    ApplicationPause().Subscribe([&](bool paused) { seen.push_back(paused); });
    ApplicationPause().OnNext(true);
    ApplicationPause().OnNext(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Constructing another runtime switches ApplicationPause to that runtime's stream, which does
    // not have the earlier subscriber.
    Runtime fresh(std::make_unique<ManualClock>());
    EXPECT_FALSE(ApplicationPause().HasObservers());
}

} // namespace
