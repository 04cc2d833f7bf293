#pragma once
#include "tools/levelgen/GeneratedLevel.h"

#include <optional>
#include <string>
#include <string_view>

namespace LevelGen {

// The rules a generated level must meet beyond a well-formed record: lower-case
// letters a-z or а-я (UTF-8), words of 2+ letters spelling their text, no word twice, no word lying
// wholly on another's cells, and exactly one line from each word's first cell
// that spells the word (so the line the game highlights as right is the only
// one). Returns "level <key>: <fault>" for the first fault, none when fine.
std::optional<std::string> CheckLevel(const GeneratedLevel& level);

// How many of the eight lines from cell `start` of a size × size field spell `word`
// (one element a cell: letter codes, or code points).
int LinesSpelling(std::string_view field, int size, int start, std::string_view word);
int LinesSpelling(std::u32string_view field, int size, int start, std::u32string_view word);

} // namespace LevelGen
