#pragma once
#include "tools/levelgen/Alphabet.h"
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

    // The letter code (Alphabet) on the cell, or 0 when no word covers it.
    char At(int cell) const { return static_cast<char>(_cells[cell]); }
    const Bits256& Empty() const { return _empty; }
    const Bits256& Letter(char code) const { return _letters[static_cast<std::uint8_t>(code) - 1]; }
    const Bits256& Starts() const { return _starts; }
    // Cells from which a run of `length` cells in direction dir stays on the board.
    const Bits256& Fits(int dir, int length) const { return _fits[dir][length]; }
    int Covered() const { return _covered; }

    // word: letter codes 1..Alphabet::MaxLetters.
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
    int _covered = 0;
    std::uint8_t _cells[Stride * Stride];
    Bits256 _letters[Alphabet::MaxLetters];
    Bits256 _empty;
    Bits256 _inside;
    Bits256 _starts;
    Bits256 _fits[Directions][MaxWordLength + 1];
};

} // namespace LevelGen
