#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

// One level as it goes into a pack: the fields of the level record plus the
// words as text, which the checks and reports use.
struct GeneratedLevel {
    std::string key;
    std::int32_t complexity = 0; // Easy 0, Hard 1, VeryHard 2
    std::string field;           // lower case, row by row
    std::int32_t size = 0;
    std::vector<std::vector<std::int32_t>> words;
    std::vector<std::string> texts;
};

} // namespace LevelGen
