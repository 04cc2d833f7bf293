#pragma once
#include "tools/levelgen/Bits256.h"

#include <cstdint>
#include <string_view>

namespace LevelGen {

// A square letter grid of up to 16 × 16 cells kept as bitboards: one per letter,
// one for empty cells, one for first-letter cells. Cells are numbered
// row * Stride + column so a step in any direction is a fixed bit offset.
class Board {
public:
    static constexpr int Stride = 16;
    static constexpr int MaxSide = 16;
    static constexpr int MaxWordLength = 16;
    static constexpr int Directions = 8;

    explicit Board(int side);

    int Side() const { return _side; }
    void Clear();

    // 'a'..'z', or 0 when no word covers the cell.
    char At(int cell) const { return static_cast<char>(_cells[cell]); }
    const Bits256& Empty() const { return _empty; }
    const Bits256& Letter(char c) const { return _letters[c - 'a']; }
    const Bits256& Starts() const { return _starts; }
    // Cells from which a run of `length` cells in direction dir stays on the board.
    const Bits256& Fits(int dir, int length) const { return _fits[dir][length]; }
    int Covered() const { return _side * _side - _empty.Count(); }

    void Place(std::string_view word, int start, int dir);

    static int Offset(int dir) { return OffsetTable[dir]; }
    static int Row(int cell) { return cell / Stride; }
    static int Column(int cell) { return cell % Stride; }
    // Row-major index of a cell in a grid of this board's side, as level records count them.
    int RecordIndex(int cell) const { return Row(cell) * _side + Column(cell); }

private:
    // E, SE, S, SW, W, NW, N, NE
    static constexpr int DRow[Directions] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int DColumn[Directions] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int OffsetTable[Directions] = {1, 17, 16, 15, -1, -17, -16, -15};

    int _side;
    std::uint8_t _cells[Stride * Stride];
    Bits256 _letters[26];
    Bits256 _empty;
    Bits256 _inside;
    Bits256 _starts;
    Bits256 _fits[Directions][MaxWordLength + 1];
};

} // namespace LevelGen
