/*
 * Decides whether words lie properly on a square grid and, for a whole level, describes the first
 * fault met. WordFault holds the geometry and serves both public checks, so a word is judged alike
 * when a level is validated and when an attempt is generated. The level check goes from size to
 * field length to words, each step relying on the ones before.
 */
#include "game/GameplayStrategy/QuadrixLevelFault.h"

#include "game/GameplayStrategy/TextCase.h"

#include <cstdlib>

namespace Quadrix {
namespace {

std::string Describe(QuadrixLevelFault::Kind kind, const QuadrixLevelInfo& info, int wordIndex) {
    const std::string word = "word " + std::to_string(wordIndex);
    switch (kind) {
    case QuadrixLevelFault::Kind::SizeNotPositive:
        return "grid size " + std::to_string(info.FieldSize) + " is not positive";
    case QuadrixLevelFault::Kind::SizeTooLarge:
        return "grid size " + std::to_string(info.FieldSize) + " is larger than " +
               std::to_string(MaxFieldSize);
    case QuadrixLevelFault::Kind::FieldLength:
        return "field has " + std::to_string(CountUtf8(info.Field)) + " letters, expected " +
               std::to_string(static_cast<std::int64_t>(info.FieldSize) * info.FieldSize);
    case QuadrixLevelFault::Kind::NoWords:
        return "has no words";
    case QuadrixLevelFault::Kind::EmptyWord:
        return word + " is empty";
    case QuadrixLevelFault::Kind::IndexOutOfRange:
        return word + " has a cell index outside the grid";
    case QuadrixLevelFault::Kind::NotStraightLine:
        return word + " is not laid on consecutive cells of one straight line from its first cell";
    }
    return {};
}

// Faults of the level as a whole carry word index -1, which their descriptions do not print.
QuadrixLevelFault MakeFault(const QuadrixLevelInfo& info, QuadrixLevelFault::Kind kind, int wordIndex) {
    return {info.Key(), kind, wordIndex, "level " + info.Key() + ": " + Describe(kind, info, wordIndex)};
}

// The level check runs for every word of every pack read; a plain code (NoFault or a Kind) comes
// back in a register, where an optional is pieced together in memory.
constexpr int NoFault = -1;

// Cells are numbered row by row, so index = row * fieldSize + column. The first broken rule
// decides the result.
int WordFault(const std::vector<std::int32_t>& cells, std::int32_t fieldSize, std::int64_t cellCount) {
    using enum QuadrixLevelFault::Kind;
    if (cells.empty()) return static_cast<int>(EmptyWord);
    // Guards the divisions by the size further down; ValidateWordCells passes its size on
    // unchecked.
    if (fieldSize < 1) return static_cast<int>(IndexOutOfRange);
    bool inGrid = true;
    for (std::int32_t cell : cells)
        inGrid &= cell >= 0 && cell < cellCount;
    if (!inGrid) return static_cast<int>(IndexOutOfRange);
    // A single cell has no direction to check.
    if (cells.size() == 1) return NoFault;
    const std::int32_t n = fieldSize;
    const int row = cells[0] / n, column = cells[0] % n;
    // The first two cells fix the direction. With size 5 and cells 6, 12, 18, cell 6 is row 1,
    // column 1 and cell 12 is row 2, column 2, so both steps are 1.
    const int rowStep = cells[1] / n - row, columnStep = cells[1] % n - column;
    // Neighbours differ by at most one row and one column. With size 5, cells 4, 5 are consecutive
    // numbers but give a column step of -4; a repeated cell gives two zero steps.
    if (std::abs(rowStep) > 1 || std::abs(columnStep) > 1 || (rowStep == 0 && columnStep == 0))
        return static_cast<int>(NotStraightLine);
    // With both ends on the board, every cell between them is too, so each cell is one index step on.
    const auto last = static_cast<std::int64_t>(cells.size()) - 1;
    // Catches a line that wraps further on. With size 5, cells 3, 4, 5 each advance by 1, yet the
    // last column would be 3 + 2 = 5, off the grid.
    const std::int64_t lastRow = row + last * rowStep, lastColumn = column + last * columnStep;
    if (lastRow < 0 || lastRow >= n || lastColumn < 0 || lastColumn >= n)
        return static_cast<int>(NotStraightLine);
    const std::int32_t step = rowStep * n + columnStep;
    bool straight = true;
    // Starts at the third cell, since the second defined the step. For 6, 12, 18 the step is 5 + 1
    // = 6, and 18 = 12 + 6 holds.
    for (std::size_t j = 2; j < cells.size(); ++j)
        straight &= cells[j] == cells[j - 1] + step;
    if (!straight) return static_cast<int>(NotStraightLine);
    return NoFault;
}

} // namespace

// Index bounds come from cellCount and the geometry from fieldSize, so the caller has to pass a
// matching pair.
std::optional<QuadrixLevelFault::Kind> ValidateWordCells(const std::vector<std::int32_t>& cells,
                                                         std::int32_t fieldSize, std::int64_t cellCount) {
    const int fault = WordFault(cells, fieldSize, cellCount);
    if (fault == NoFault) return std::nullopt;
    return static_cast<QuadrixLevelFault::Kind>(fault);
}

std::optional<QuadrixLevelFault> ValidateLevelInfo(const QuadrixLevelInfo& info) {
    using Kind = QuadrixLevelFault::Kind;
    if (info.FieldSize < 1) return MakeFault(info, Kind::SizeNotPositive, -1);
    if (info.FieldSize > MaxFieldSize) return MakeFault(info, Kind::SizeTooLarge, -1);
    // Multiplied in 64 bits, after the size is known to lie between 1 and MaxFieldSize.
    const auto cellCount = static_cast<std::int64_t>(info.FieldSize) * info.FieldSize;
    if (static_cast<std::int64_t>(CountUtf8(info.Field)) != cellCount)
        return MakeFault(info, Kind::FieldLength, -1);
    if (info.Words.empty()) return MakeFault(info, Kind::NoWords, -1);
    for (std::size_t w = 0; w < info.Words.size(); ++w) {
        if (const int fault = WordFault(info.Words[w], info.FieldSize, cellCount); fault != NoFault)
            return MakeFault(info, static_cast<Kind>(fault), static_cast<int>(w));
    }
    return std::nullopt;
}

} // namespace Quadrix
