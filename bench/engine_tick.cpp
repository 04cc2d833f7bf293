// One frame of the engine loop under a typical busy screen: 1,000 running
// tweens, 100 routines waiting on frames and 100 repeating timers.
#include "engine/Core/Routine.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Timer.h"
#include "engine/Tween/Tween.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

Engine::Routine WaitFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await Engine::NextFrame{};
    }
}

void BM_EngineTick(benchmark::State& state) {
    Engine::Runtime rt(std::make_unique<Engine::ManualClock>());
    Engine::Object owner;
    std::array<float, 1000> values{};
    int routineSteps = 0;
    int timerFires = 0;
    // Endless loops keep every tween running however long the benchmark runs.
    for (auto& v : values)
        Engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0)
            ->SetEase(Engine::Tween::Ease::InOutCubic())
            .SetLoops(-1);
    for (int i = 0; i < 100; ++i)
        Engine::StartRoutine(owner, WaitFrames(&routineSteps));
    for (int i = 0; i < 100; ++i)
        Engine::Timer::Every(owner, 0.05 + i * 0.001, [&timerFires] { ++timerFires; });
    rt.Tick(); // first tween stage captures start values
    for (auto _ : state) {
        rt.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(Engine::Tween::PlayingCount());
    state.counters["routine_steps_per_tick"] =
        benchmark::Counter(routineSteps, benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(timerFires);
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
