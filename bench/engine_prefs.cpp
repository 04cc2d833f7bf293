// Flush() of 100 changed keys into a store that already holds them; goal: under 2 ms.
#include "engine/Io/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void FlushHundredChangedKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "quadrix-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner scope destroys prefs before its folder is removed below.
        Engine::Prefs prefs(std::filesystem::path(dir) / "prefs.db");
        std::vector<std::string> keys;
        for (int k = 0; k < 100; ++k)
            keys.push_back("key" + std::to_string(k));
        int generation = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A new generation gives every key a value it has not held before, so no write repeats
            // the stored one.
            ++generation;
            for (int k = 0; k < 100; ++k) {
                // Half the keys hold integers and half strings, so the flush covers both kinds.
                if (k % 2)
                    prefs.SetInt(keys[k], generation);
                else
                    prefs.SetString(keys[k], "value " + std::to_string(generation));
            }
            // Only the flush is timed; setting the 100 values happens while the timer is paused.
            state.ResumeTiming();
            prefs.Flush();
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(FlushHundredChangedKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
