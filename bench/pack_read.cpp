// Reading one cached pack of 100 levels as the levels manager does while the
// player waits: read the file, decipher, parse, validate, normalise. The shipped
// packs (content/levels) are read next to a floor: read + Base64 + AES + a bare
// simdjson parse in this process, which the whole read should stay near.
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"
#include "framework/DataManager/LevelPackReader.h"
#include "framework/Tools/CryptoTool.h"
#include "framework/Tools/CryptoToolInternal.h"
#include "game/Data/QuadrixPackRecords.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

namespace {

namespace fs = std::filesystem;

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

const fs::path& ContentDir() {
    static const fs::path dir = fs::path(QUADRIX_SOURCE_DIR) / "content";
    return dir;
}

// The shipped packs are enciphered with the build's cipher settings.
void UseShippedCipher() {
    static const bool once = [] {
        Engine::Settings::SetCurrent(Engine::Settings::FromFile(ContentDir() / "settings.json"));
        return true;
    }();
    (void)once;
}

fs::path ShippedPack(int number) {
    return ContentDir() / "levels" / "en" / "1.0" / (std::to_string(number) + ".vxl");
}

std::vector<int> ShippedPackNumbers() {
    std::vector<int> numbers;
    for (int n = 1; Engine::Files::IsFile(ShippedPack(n)); ++n)
        numbers.push_back(n);
    return numbers;
}

struct SyntheticPack {
    SyntheticPack() {
        UseShippedCipher();
        text = MakePack();
        file = fs::temp_directory_path() / ("quadrix-bench-pack-" + std::to_string(::getpid()) + ".vxl");
        Engine::Files::WriteText(file, VxCore::Tools::CryptoTool::Encrypt(text));
    }
    ~SyntheticPack() { fs::remove(file); }
    std::string text;
    fs::path file;
};

const SyntheticPack& Synthetic() {
    static const SyntheticPack pack;
    return pack;
}

// The levels manager's path from the cache file to records ready for the game window.
std::vector<Quadrix::QuadrixLevelInfo> ReadLevels(const fs::path& file) {
    const auto enciphered = Engine::Files::ReadText(file);
    const auto text = VxCore::Tools::CryptoTool::Decrypt(*enciphered);
    auto entries = VxCore::LevelPackReader::Parse(text);
    std::vector<Quadrix::QuadrixLevelInfo> levels;
    levels.reserve(entries->size());
    for (auto& entry : *entries) {
        const std::string key = entry.key;
        auto record = Quadrix::QuadrixPackRecords::FromPackEntry(std::move(entry));
        record->Normalize(key);
        levels.push_back(std::move(*record));
    }
    benchmark::DoNotOptimize(levels.data());
    return levels;
}

std::size_t ReadPack(const fs::path& file) { return ReadLevels(file).size(); }

// The least any reader must do: read the file, decode the Base64 and decipher with OpenSSL,
// and let simdjson parse the text into its tape, looking at nothing.
std::size_t FloorRead(const fs::path& file) {
    static thread_local simdjson::dom::parser parser;
    const auto enciphered = *Engine::Files::ReadText(file);
    std::string bytes(enciphered.size() / 4 * 3, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int decoded = EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(enciphered.data()),
                                        static_cast<int>(enciphered.size()));
    const auto padding = static_cast<int>(enciphered.size() - enciphered.find_last_not_of('=') - 1);
    const auto parameters = VxCore::Tools::CryptoTool::Parameters();
    auto key = VxCore::Tools::CryptoToolInternal::DeriveKey(parameters.password, parameters.salt);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                       reinterpret_cast<const unsigned char*>(parameters.vector.data()));
    simdjson::padded_string plain(static_cast<std::size_t>(decoded));
    auto* target = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0, final = 0;
    EVP_DecryptUpdate(ctx.get(), target, &written, out, decoded - padding);
    EVP_DecryptFinal_ex(ctx.get(), target + written, &final);
    simdjson::dom::element root;
    if (parser.parse(plain.data(), static_cast<std::size_t>(written + final), false).get(root) !=
        simdjson::SUCCESS)
        return 0;
    simdjson::dom::object pack;
    return root.get_object().get(pack) == simdjson::SUCCESS ? pack.size() : 0;
}

void Report(benchmark::State& state, const fs::path& file, std::size_t textBytes) {
    state.counters["pack_bytes"] = static_cast<double>(textBytes);
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_ReadCachedPack(benchmark::State& state) {
    const auto& pack = Synthetic();
    for (auto _ : state)
        if (ReadPack(pack.file) != 100) state.SkipWithError("pack did not read back");
    Report(state, pack.file, pack.text.size());
}
BENCHMARK(BM_ReadCachedPack)->Unit(benchmark::kMicrosecond);

void BM_FloorCachedPack(benchmark::State& state) {
    const auto& pack = Synthetic();
    for (auto _ : state)
        if (FloorRead(pack.file) != 100) state.SkipWithError("pack did not read back");
    Report(state, pack.file, pack.text.size());
}
BENCHMARK(BM_FloorCachedPack)->Unit(benchmark::kMicrosecond);

// Argument: the shipped pack's number.
void BM_ReadShippedPack(benchmark::State& state) {
    UseShippedCipher();
    const auto file = ShippedPack(static_cast<int>(state.range(0)));
    const auto size = VxCore::Tools::CryptoTool::Decrypt(*Engine::Files::ReadText(file)).size();
    for (auto _ : state)
        if (ReadPack(file) == 0) state.SkipWithError("pack did not read back");
    Report(state, file, size);
}

void BM_FloorShippedPack(benchmark::State& state) {
    UseShippedCipher();
    const auto file = ShippedPack(static_cast<int>(state.range(0)));
    const auto size = VxCore::Tools::CryptoTool::Decrypt(*Engine::Files::ReadText(file)).size();
    for (auto _ : state)
        if (FloorRead(file) == 0) state.SkipWithError("pack did not read back");
    Report(state, file, size);
}

// Both reads in turn within each iteration, so a busy machine slows them alike: the counters give
// each one's mean and the whole read's multiple of the floor. The records are let go after the
// clock stops, as the game keeps them while the player plays.
void BM_ShippedPackOverFloor(benchmark::State& state) {
    UseShippedCipher();
    const auto file = ShippedPack(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration floor{}, read{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool floorRead = FloorRead(file) > 0;
        const auto middle = Clock::now();
        auto levels = ReadLevels(file);
        const auto end = Clock::now();
        if (!floorRead || levels.empty()) state.SkipWithError("pack did not read back");
        floor += middle - start;
        read += end - middle;
    }
    const auto micros = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["floor_us"] = micros(floor);
    state.counters["read_us"] = micros(read);
    state.counters["read_over_floor"] = micros(read) / micros(floor);
}

void EachShippedPack(benchmark::internal::Benchmark* benchmark) {
    for (const int number : ShippedPackNumbers())
        benchmark->Arg(number);
}
BENCHMARK(BM_ReadShippedPack)->Apply(EachShippedPack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorShippedPack)->Apply(EachShippedPack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedPackOverFloor)->Apply(EachShippedPack)->Unit(benchmark::kMicrosecond);

void BM_DecipherOnly(benchmark::State& state) {
    const auto enciphered = *Engine::Files::ReadText(Synthetic().file);
    for (auto _ : state)
        benchmark::DoNotOptimize(VxCore::Tools::CryptoTool::Decrypt(enciphered));
    Report(state, Synthetic().file, Synthetic().text.size());
}
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMicrosecond);

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(VxCore::LevelPackReader::Parse(Synthetic().text));
    Report(state, Synthetic().file, Synthetic().text.size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

// The record reader's own JSON path, for comparison.
void BM_ParseWithRecordReader(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Quadrix::QuadrixLevelInfo::ReadPack(Synthetic().text));
    Report(state, Synthetic().file, Synthetic().text.size());
}
BENCHMARK(BM_ParseWithRecordReader)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
