/*
 * Drives a Runtime directly by calling Tick on a manual clock. Hooks are registered for a stage,
 * and each tick runs the stages in their fixed order. The tests pin down the time arithmetic and
 * what happens when hooks are added or removed, also from inside a running hook.
 */
#include "engine/Core/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;

// 42 frames of 1/60 must equal 0.7 exactly, which adding up rounded deltas would not guarantee.
TEST(Runtime, ManualClockTimeIsExactFrameMultiple) {
    Runtime rt(std::make_unique<ManualClock>());
    for (int i = 0; i < 42; ++i)
        rt.Tick();
    EXPECT_EQ(rt.Time(), 0.7);
    EXPECT_EQ(rt.FrameCount(), 42u);
}

// Hooks are added out of stage order on purpose. The one added during Input first runs on the
// second tick.
TEST(Runtime, StagesRunInOrderAndLateHooksWaitAFrame) {
    Runtime rt(std::make_unique<ManualClock>());
    std::vector<int> order;
    rt.AddHook(Stage::Render, [&] { order.push_back(3); });
    rt.AddHook(Stage::Input, [&] {
        order.push_back(1);
        if (order.size() == 1) rt.AddHook(Stage::Input, [&] { order.push_back(9); });
    });
    rt.AddHook(Stage::Tweens, [&] { order.push_back(2); });
    rt.Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    order.clear();
    rt.Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 9, 2, 3}));
}

TEST(Runtime, RemovedHookStopsRunning) {
    Runtime rt(std::make_unique<ManualClock>());
    int calls = 0;
    const auto id = rt.AddHook(Stage::Update, [&] { ++calls; });
    rt.Tick();
    rt.RemoveHook(id);
    rt.Tick();
    EXPECT_EQ(calls, 1);
}

// The first hook removes itself and the second before the second's turn, so the first tick records
// 1, 3 and the next just 3.
TEST(Runtime, HooksRemovedDuringAFrameStopAtOnceAndMayRemoveThemselves) {
    Runtime rt(std::make_unique<ManualClock>());
    std::vector<int> calls;
    Runtime::HookId self = 0, later = 0;
    self = rt.AddHook(Stage::Update, [&] {
        calls.push_back(1);
        rt.RemoveHook(self);
        rt.RemoveHook(later);
    });
    later = rt.AddHook(Stage::Update, [&] { calls.push_back(2); });
    rt.AddHook(Stage::Update, [&] { calls.push_back(3); });
    rt.Tick();
    rt.Tick();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}
