// InitializeNextGiftStageData at a total level counter of 1,000,000 with the default gift
// configuration, storing the stage (one flushed preference write); goal: under 50 µs.
#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/AppData.h"
#include "framework/Gifts/GiftManager.h"
#include "game/RemoteConfig/RemoteConfigDefaults.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void NextGiftStageAtOneMillionLevels(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "quadrix-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so it is given the string's own
    // writable buffer; from here dir holds the real name.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner block ends the store's life before remove_all deletes the folder it lives in.
        Engine::Prefs prefs(std::filesystem::path(dir) / "prefs.db");
        Engine::Prefs::SetCurrent(&prefs);
        VxCore::AppData::SetTotalLevelIndex(1'000'000);
        VxCore::AppData::SetHints(5);
        VxCore::Gifts::GiftManager gifts;
        gifts.Init(true);
        gifts.SetConfig(std::get<std::string>(
            Quadrix::RemoteConfigDefaults::Values().at(Quadrix::RemoteKey::gift_config)));
        for (auto _ : state)
            benchmark::DoNotOptimize(gifts.InitializeNextGiftStageData());
        // One more call after the timing checks the result: from a counter of 1,000,000 the stage
        // has to finish four levels on.
        if (gifts.InitializeNextGiftStageData().FinishLevel != 1'000'004) state.SkipWithError("wrong stage");
        // The current pointer is withdrawn while prefs still exists, so it is not left pointing at
        // a destroyed store.
        Engine::Prefs::SetCurrent(nullptr);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(NextGiftStageAtOneMillionLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
