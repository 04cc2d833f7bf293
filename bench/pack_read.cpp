// Reading one cached pack of 100 levels as the levels manager does while the
// player waits: read the file, decipher, parse, validate, normalise.
#include "engine/Io/Files.h"
#include "framework/DataManager/LevelPackReader.h"
#include "framework/Tools/CryptoTool.h"
#include "game/Data/QuadrixPackRecords.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

namespace {

// 100 levels of 6 x 6 to 10 x 10 with 13 or 14 words each (about 1,390 words):
// one word along each row, the rest down the columns.
std::string MakePack() {
    std::mt19937 random(7);
    nlohmann::ordered_json pack = nlohmann::ordered_json::object();
    for (int level = 0; level < 100; ++level) {
        const int size = 6 + level % 5;
        std::string field;
        for (int i = 0; i < size * size; ++i)
            field += static_cast<char>('a' + random() % 26);
        nlohmann::ordered_json words = nlohmann::ordered_json::array();
        const int count = 13 + level % 2;
        for (int w = 0; w < count; ++w) {
            const int length = 3 + static_cast<int>(random() % 4);
            const bool across = w < size;
            const int line = across ? w : (w - size) % size;
            nlohmann::ordered_json cells = nlohmann::ordered_json::array();
            for (int k = 0; k < length; ++k)
                cells.push_back(across ? line * size + k : k * size + line);
            words.push_back(cells);
        }
        pack["lvl_" + std::to_string(level)] = {
            {"complexity", level % 3}, {"field", field}, {"size", size}, {"words", words}};
    }
    return pack.dump();
}

struct CachedPack {
    CachedPack() {
        VxCore::Tools::CryptoTool::SetParameters({"bench-password", "bench-salt-16chr", "bench-vector-16c"});
        text = MakePack();
        file = std::filesystem::temp_directory_path() / "quadrix-bench-pack.vxl";
        Engine::Files::WriteText(file, VxCore::Tools::CryptoTool::Encrypt(text));
    }
    ~CachedPack() { std::filesystem::remove(file); }
    std::string text;
    std::filesystem::path file;
};

const CachedPack& Pack() {
    static const CachedPack pack;
    return pack;
}

void Report(benchmark::State& state) {
    state.counters["pack_bytes"] = static_cast<double>(Pack().text.size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(Pack().file));
}

void BM_ReadCachedPack(benchmark::State& state) {
    const auto& pack = Pack();
    for (auto _ : state) {
        const auto enciphered = Engine::Files::ReadText(pack.file);
        const auto text = VxCore::Tools::CryptoTool::Decrypt(*enciphered);
        auto entries = VxCore::LevelPackReader::Parse(text);
        std::vector<Quadrix::QuadrixLevelInfo> levels;
        levels.reserve(entries->size());
        for (auto& entry : *entries) {
            const std::string key = entry.key;
            auto record =
                Quadrix::FromPackEntry(std::move(entry), std::type_identity<Quadrix::QuadrixLevelInfo>{});
            record->Normalize(key);
            levels.push_back(std::move(*record));
        }
        benchmark::DoNotOptimize(levels.data());
        if (levels.size() != 100) state.SkipWithError("pack did not read back");
    }
    Report(state);
}
BENCHMARK(BM_ReadCachedPack)->Unit(benchmark::kMicrosecond);

void BM_DecipherOnly(benchmark::State& state) {
    const auto enciphered = *Engine::Files::ReadText(Pack().file);
    for (auto _ : state)
        benchmark::DoNotOptimize(VxCore::Tools::CryptoTool::Decrypt(enciphered));
    Report(state);
}
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMicrosecond);

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(VxCore::LevelPackReader::Parse(Pack().text));
    Report(state);
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

// The record reader's own JSON path, for comparison.
void BM_ParseWithRecordReader(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Quadrix::QuadrixLevelInfo::ReadPack(Pack().text));
    Report(state);
}
BENCHMARK(BM_ParseWithRecordReader)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
