#pragma once
#include <cstdint>

namespace LevelGen {

// Where one word lies: its first cell (board cell, row * 16 + column), one of the
// eight directions of Board::Offset, and its length.
struct Placement {
    std::int16_t start = 0;
    std::uint8_t dir = 0;
    std::uint8_t length = 0;
};

} // namespace LevelGen
