/*
 * Outcome codes that tell a found level from one past the end and one not available.
 */
#pragma once
#include <cstdint>

namespace VxCore::GameplayStrategy::Levels {

enum class LevelInfoResultState : std::int32_t { Succeed = 0, EndOfLevels = 1, NotFound = 2 };

} // namespace VxCore::GameplayStrategy::Levels
