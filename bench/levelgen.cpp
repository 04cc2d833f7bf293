// The placement engine on the three fixed word sets (all eight directions, words
// may cross): puzzles per second, words placed, fill ratio and shared letters.
// And the whole pack maker as levelgen and the content server run it: 100 levels
// with every check, the pack file written and read back.
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/PackMaker.h"
#include "tools/levelgen/PlacementEngine.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The views in puzzles point into the strings in storage, so storage must not grow or change once
// they are taken. Moving a WordSet keeps them valid, because the vector hands over its buffer; a
// copy's views would still point into the source.
struct WordSet {
    std::vector<std::string> storage;
    std::vector<std::vector<std::string_view>> puzzles;
};

// Each line of the file becomes one puzzle and its whitespace-separated words the entries. A file
// that cannot be opened gives no lines and so an empty set, which Run reports as an error.
WordSet Load(const std::string& name) {
    WordSet set;
    std::ifstream in(std::string(QUADRIX_SOURCE_DIR) + "/../shared/bench/wordsets/" + name + ".txt");
    std::string line;
    // Positions in storage are collected first, because push_back may move the strings, and a
    // short string carries its characters with it.
    std::vector<std::vector<std::size_t>> sizes;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string w;
        sizes.emplace_back();
        while (words >> w) {
            set.storage.push_back(LevelGen::Alphabet::For("en").Encode(w));
            sizes.back().push_back(set.storage.size() - 1);
        }
    }
    // Storage has stopped growing here, so the positions can be turned into views.
    for (const auto& p : sizes) {
        auto& puzzle = set.puzzles.emplace_back();
        for (auto i : p)
            puzzle.push_back(set.storage[i]);
    }
    return set;
}

void Run(benchmark::State& state, const char* name, int side) {
    const WordSet set = Load(name);
    if (set.puzzles.empty()) {
        state.SkipWithError("word set not found");
        return;
    }
    LevelGen::PlacementEngine engine(side);
    // The fixed seed starts every call of Run at the same point of the random sequence, which
    // keeps runs comparable.
    LevelGen::Rng rng(12345);
    std::size_t next = 0;
    double requested = 0, placed = 0, covered = 0, shared = 0, puzzles = 0;
    for (auto _ : state) {
        const auto& words = set.puzzles[next];
        next = (next + 1) % set.puzzles.size();
        const int n = engine.Generate(words, rng);
        benchmark::DoNotOptimize(n);
        const int cover = engine.GetBoard().Covered();
        // The sum counts a crossed cell once per word and cover counts it once, so the difference
        // is the shared letters: two 5-letter words crossing once give 10 - 9 = 1.
        int letters = 0;
        for (const auto& p : engine.Placements())
            letters += p.length;
        requested += static_cast<double>(words.size());
        placed += n;
        covered += cover;
        shared += letters - cover;
        puzzles += 1;
    }
    // kIsRate makes the library divide the count by the elapsed time; the other counters are plain
    // ratios or means over all iterations.
    state.counters["puzzles/s"] = benchmark::Counter(puzzles, benchmark::Counter::kIsRate);
    state.counters["placed"] = placed / requested;
    // Covered cells over all cells offered: on side 6, 30 covered in one puzzle is 30 / 36, about
    // 0.83.
    state.counters["fill"] = covered / (puzzles * side * side);
    state.counters["shared"] = shared / puzzles;
}

BENCHMARK_CAPTURE(Run, A_6x6_5words, "A", 6)->MinWarmUpTime(0.5)->MinTime(3.0);
BENCHMARK_CAPTURE(Run, B_10x10_12words, "B", 10)->MinWarmUpTime(0.5)->MinTime(3.0);
BENCHMARK_CAPTURE(Run, C_15x15_25words, "C", 15)->MinWarmUpTime(0.5)->MinTime(3.0);

// The pool is filled before the loop, so reading the word lists is not timed. For "en" the files
// are en-10.txt and en-20.txt, both filtered by the same blocklist.
void MakePack(benchmark::State& state, const char* lang, int pack) {
    const std::string words = std::string(QUADRIX_SOURCE_DIR) + "/content/wordlists/";
    LevelGen::WordPool pool(LevelGen::Alphabet::For(lang));
    const auto blocked = LevelGen::WordPool::ReadBlocklist(words + "blocklist.txt");
    for (const char* tier : {"-10.txt", "-20.txt"})
        pool.AddFile(words + lang + tier, blocked);
    // Declared outside the loop so that the last pack is still there to be measured once timing
    // has ended.
    LevelGen::PackMaker::Pack made;
    for (auto _ : state) {
        made = LevelGen::PackMaker::Make(pool, lang, 20261223, pack);
        benchmark::DoNotOptimize(made.text.data());
    }
    const auto stats = LevelGen::LevelStats::Measure(made.levels);
    state.counters["fill"] = stats.fill;
    state.counters["min_fill"] = stats.minFill;
    state.counters["words"] = stats.words;
    state.counters["shared_starts"] = stats.sharedStarts;
}

} // namespace

// Pack 3 ends the shipped levels (9 × 9 and 10 × 10); pack 4 on is all of the hardest tier.
BENCHMARK_CAPTURE(MakePack, en_pack3, "en", 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(MakePack, en_pack4_hardest, "en", 4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(MakePack, ru_pack4_hardest, "ru", 4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
