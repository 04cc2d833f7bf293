#pragma once
#include <cstdint>

namespace VxCore::GameplayStrategy::Levels {

// Difficulty shown on the game screen; written to JSON as its integer value.
enum class LevelComplexity : std::int32_t { Easy = 0, Hard = 1, VeryHard = 2 };

} // namespace VxCore::GameplayStrategy::Levels
