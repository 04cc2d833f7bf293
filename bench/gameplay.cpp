// Building the progress record of a 10 x 10 level with 20 words, and highlighting the candidate
// lines of a 10-letter word (selecting it in the words list); goal: under 20 µs each.
#include "engine/Core/Log.h"
#include "game/GameplayStrategy/QuadrixGameplay.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include <benchmark/benchmark.h>

namespace {

// Ten 10-letter words along the rows, a 10-letter diagonal from the corner and nine 5-letter
// words read leftwards from the right edge: 20 words, and no word used up at the start.
Quadrix::QuadrixLevelInfo TenByTen() {
    std::string field;
    for (int i = 0; i < 100; ++i)
        field += static_cast<char>('a' + (i * 7 + i / 10) % 26);
    std::vector<std::vector<std::int32_t>> words;
    for (int r = 0; r < 10; ++r) {
        auto& row = words.emplace_back();
        for (int c = 0; c < 10; ++c)
            row.push_back(r * 10 + c);
    }
    auto& diagonal = words.emplace_back();
    for (int k = 0; k < 10; ++k)
        diagonal.push_back(k * 11);
    for (int r = 0; r < 9; ++r) {
        auto& back = words.emplace_back();
        for (int c = 9; c >= 5; --c)
            back.push_back(r * 10 + c);
    }
    Quadrix::QuadrixLevelInfo info("bench", field, 10, words);
    info.Normalize("bench");
    return info;
}

void GenerateProgressRecord(benchmark::State& state) {
    const auto info = TenByTen();
    for (auto _ : state) {
        Quadrix::QuadrixGameplayProgressData progress(3);
        progress.GenerateByLevelInfo(info, -1);
        benchmark::DoNotOptimize(progress.FirstLetters.data());
    }
}
BENCHMARK(GenerateProgressRecord)->Unit(benchmark::kMicrosecond);

void HighlightTenLetterWord(benchmark::State& state) {
    Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
    Quadrix::QuadrixGameplay gameplay;
    gameplay.Init(TenByTen(), nullptr, nullptr, nullptr, false);
    gameplay.InitQuadrix(nullptr, nullptr, nullptr, nullptr);
    // Cell 0 starts the first row word and the diagonal: switching between them
    // clears one highlight and computes the other (three lines from the corner, 28 cells).
    std::size_t row = 1;
    for (auto _ : state) {
        gameplay.TapWord(row);
        row = 1 - row;
        benchmark::DoNotOptimize(gameplay.ProgressData()->HighlightedLetters.size());
    }
    if (gameplay.ProgressData()->HighlightedLetters.size() != 28) state.SkipWithError("unexpected highlight");
    Engine::Log::ResetSink();
}
BENCHMARK(HighlightTenLetterWord)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
