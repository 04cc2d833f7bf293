/*
 * Checks a finished level from its record alone, without the board it was laid on. FirstFault
 * decodes the field to code points, then tests the record's shape, each word in turn and finally
 * pairs of words, stopping at the first fault. CountLines does the line counting behind both
 * LinesSpelling overloads, which serve letter codes while a level is being filled and code points
 * here.
 */
#include "tools/levelgen/LevelCheck.h"

#include "game/GameplayStrategy/TextCase.h"

#include <algorithm>
#include <set>

namespace LevelGen {
namespace {

constexpr int DRow[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// Paired with DRow by index: direction 3 goes one row down and one column left.
constexpr int DColumn[8] = {1, 1, 0, -1, -1, -1, 0, 1};

// Takes the step from the first two cells and requires each cell to match it. On size 10, cells
// 23, 34, 45 give step (1, 1) and pass, while 9, 10 wraps to the next row, gives (1, -9) and
// fails.
bool OneStraightLine(const std::vector<std::int32_t>& cells, int size) {
    if (cells.size() < 2) return false;
    const int r0 = cells[0] / size, c0 = cells[0] % size;
    const int dr = cells[1] / size - r0, dc = cells[1] % size - c0;
    if (std::abs(dr) > 1 || std::abs(dc) > 1 || (dr == 0 && dc == 0)) return false;
    // Starts at 0 so that the first cell gets the range test too.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int r = r0 + dr * static_cast<int>(k), c = c0 + dc * static_cast<int>(k);
        if (r < 0 || r >= size || c < 0 || c >= size || cells[k] != r * size + c) return false;
    }
    return true;
}

// The range а-я leaves out ё, which has its code point after я.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я'); }

template <typename Char>
int CountLines(std::basic_string_view<Char> field, int size, int start, std::basic_string_view<Char> word) {
    int lines = 0;
    const int r0 = start / size, c0 = start % size;
    for (int d = 0; d < 8; ++d) {
        bool match = true;
        for (std::size_t k = 0; k < word.size() && match; ++k) {
            const int r = r0 + DRow[d] * static_cast<int>(k), c = c0 + DColumn[d] * static_cast<int>(k);
            // The bounds are tested before the field is read, so a line running off the grid
            // simply doesn't match.
            match = r >= 0 && r < size && c >= 0 && c < size && field[r * size + c] == word[k];
        }
        lines += match;
    }
    return lines;
}

std::optional<std::string> FirstFault(const GeneratedLevel& level) {
    const int n = level.size;
    const std::u32string field = Quadrix::DecodeUtf8(level.field);
    // The size is tested first because later steps divide by it and use it to index the field.
    // Letters are counted after decoding, as а-я take two bytes each in UTF-8.
    if (n < 1 || field.size() != static_cast<std::size_t>(n) * n)
        return "field holds " + std::to_string(field.size()) + " letters for size " + std::to_string(n);
    if (!std::all_of(field.begin(), field.end(), IsLetter))
        return std::string("field holds a character outside a-z and а-я");
    if (level.complexity < 0 || level.complexity > 2) return "complexity " + std::to_string(level.complexity);
    if (level.words.empty()) return std::string("no words");
    if (level.texts.size() != level.words.size()) return std::string("word texts do not match the words");
    std::set<std::string> seen;
    std::vector<std::set<std::int32_t>> cellSets;
    for (std::size_t w = 0; w < level.words.size(); ++w) {
        const auto& cells = level.words[w];
        const std::string name = "word " + std::to_string(w) + " (" + level.texts[w] + ")";
        // Must come before the spelling loop: it proves that every cell lies inside the field.
        if (!OneStraightLine(cells, n)) return name + " is not on one straight line inside the grid";
        std::u32string spelled;
        for (auto c : cells)
            spelled += field[static_cast<std::size_t>(c)];
        const std::string text = Quadrix::EncodeUtf8(spelled);
        if (text != level.texts[w]) return name + " reads \"" + text + "\" on the grid";
        if (!seen.insert(text).second) return name + " appears twice";
        if (LinesSpelling(std::u32string_view(field), n, cells[0], spelled) != 1)
            return name + " can be read along more than one line from its first cell";
        cellSets.emplace_back(cells.begin(), cells.end());
    }
    // std::includes needs sorted ranges, which the sets provide. Equal sizes are compared too, so
    // a word and its reverse on the same cells are a fault.
    for (std::size_t a = 0; a < cellSets.size(); ++a)
        for (std::size_t b = 0; b < cellSets.size(); ++b)
            if (a != b && cellSets[a].size() <= cellSets[b].size() &&
                std::includes(cellSets[b].begin(), cellSets[b].end(), cellSets[a].begin(), cellSets[a].end()))
                return "word " + std::to_string(a) + " lies wholly on the cells of word " + std::to_string(b);
    return std::nullopt;
}

} // namespace

int LinesSpelling(std::string_view field, int size, int start, std::string_view word) {
    return CountLines(field, size, start, word);
}

int LinesSpelling(std::u32string_view field, int size, int start, std::u32string_view word) {
    return CountLines(field, size, start, word);
}

std::optional<std::string> CheckLevel(const GeneratedLevel& level) {
    if (auto fault = FirstFault(level)) return "level " + level.key + ": " + *fault;
    return std::nullopt;
}

} // namespace LevelGen
