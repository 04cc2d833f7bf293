#pragma once
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrix {

// What is wrong with a level record that the board cannot be built from.
struct QuadrixLevelFault {
    enum class Kind {
        SizeNotPositive,
        SizeTooLarge,
        FieldLength,
        NoWords,
        EmptyWord,
        IndexOutOfRange,
        NotStraightLine
    };

    std::string Key;
    Kind FaultKind = Kind::FieldLength;
    // The offending word, -1 for faults of the grid itself.
    int WordIndex = -1;
    // "level <key>: <fault>", ready for the log.
    std::string Message;
};

// The largest board side the game plays: larger boards no longer fit the screen or the frame time.
inline constexpr std::int32_t MaxFieldSize = 16;

// The first fault of the record, none when the record follows the content rules: 1 ≤ FieldSize ≤
// MaxFieldSize, FieldSize² characters in Field, at least one word, and every word non-empty, inside
// the grid and laid on consecutive cells of one straight line (one of the eight neighbour steps) from
// its first cell.
std::optional<QuadrixLevelFault> ValidateLevelInfo(const QuadrixLevelInfo& info);

// The fault of one word against a grid of side fieldSize holding cellCount cells (no message, key).
std::optional<QuadrixLevelFault::Kind> ValidateWordCells(const std::vector<std::int32_t>& cells,
                                                         std::int32_t fieldSize, std::int64_t cellCount);

} // namespace Quadrix
