/*
 * Keeps a square letter grid both as cells and as bit sets. The constructor works out once which
 * starts fit each direction and length; Clear and Place then keep the cells, letter sets, empty
 * set and covered count in step.
 */
#include "tools/levelgen/Board.h"

#include <stdexcept>

namespace LevelGen {

Board::Board(int side) : _side(side) {
    if (side < 1 || side > MaxSide) throw std::invalid_argument("board side must be 1-16");
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            _inside.Set(r * Stride + c);
    for (int d = 0; d < Directions; ++d) {
        for (int len = 1; len <= MaxWordLength; ++len) {
            for (int r = 0; r < side; ++r) {
                for (int c = 0; c < side; ++c) {
                    // The last letter's cell. On side 10, a 4-letter word with column step 1 fits
                    // from column 6, ending at 9, but not from 7.
                    const int er = r + DRow[d] * (len - 1), ec = c + DColumn[d] * (len - 1);
                    if (er >= 0 && er < side && ec >= 0 && ec < side) _fits[d][len].Set(r * Stride + c);
                }
            }
        }
    }
    // Must follow the filling of _inside, which Clear copies into _empty.
    Clear();
}

void Board::Clear() {
    for (auto& c : _cells)
        c = 0;
    for (auto& l : _letters)
        l = Bits256{};
    _starts = Bits256{};
    _empty = _inside;
    _covered = 0;
}

// Checks nothing: the word must fit from start, and any crossed cell must already hold the same
// letter, or that cell would stay in two letter sets.
void Board::Place(std::string_view word, int start, int dir) {
    const int step = Offset(dir);
    int cell = start;
    for (const char ch : word) {
        // Counted before the cell is written, so a crossed cell counts once.
        _covered += _cells[cell] == 0;
        _cells[cell] = static_cast<std::uint8_t>(ch);
        _letters[static_cast<std::uint8_t>(ch) - 1].Set(cell);
        _empty.Clear(cell);
        cell += step;
    }
    _starts.Set(start);
}

} // namespace LevelGen
