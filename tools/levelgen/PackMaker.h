#pragma once
#include "tools/levelgen/GeneratedLevel.h"
#include "tools/levelgen/WordPool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen {

// One level pack of a language, made from the seed and the pack number alone:
// any pack can be made on its own (levelgen, the content server's generate
// mode) and is the same byte for byte wherever it is made.
struct PackMaker {
    struct Pack {
        std::vector<GeneratedLevel> levels;
        std::string text; // the pack file, read back and verified
    };

    // pack is 1-based. Raises LevelGenError when the pool cannot serve the pack's
    // levels or a level or the pack file fails its checks.
    static Pack Make(const WordPool& pool, std::string_view lang, std::uint64_t seed, int pack);
};

} // namespace LevelGen
