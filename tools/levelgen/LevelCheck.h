#pragma once
#include "tools/levelgen/GeneratedLevel.h"

#include <optional>
#include <string>

namespace LevelGen {

// The rules a generated level must meet beyond a well-formed record: letters
// a-z, words of 2+ letters spelling their text, no word twice, no word lying
// wholly on another's cells, and exactly one line from each word's first cell
// that spells the word (so the line the game highlights as right is the only
// one). Returns "level <key>: <fault>" for the first fault, none when fine.
std::optional<std::string> CheckLevel(const GeneratedLevel& level);

// How many of the eight lines from cell `start` of a size × size field spell `word`.
int LinesSpelling(const std::string& field, int size, int start, const std::string& word);

} // namespace LevelGen
