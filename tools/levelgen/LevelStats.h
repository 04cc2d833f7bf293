#pragma once
#include "tools/levelgen/GeneratedLevel.h"

#include <span>
#include <string>

namespace LevelGen {

// How levels score for play: cells covered by words, words per level, first-letter
// cells that begin several words, and letters shared by crossing words.
struct LevelStats {
    int levels = 0;
    double fill = 0; // mean of covered cells / all cells
    double minFill = 1;
    double words = 0;            // mean words per level
    double sharedStarts = 0;     // mean first-letter cells beginning 2+ words, per level
    double levelsWithShared = 0; // fraction of levels with at least one such cell
    double sharedLetters = 0;    // mean (sum of word lengths - covered cells) per level

    static LevelStats Measure(std::span<const GeneratedLevel> levels);
    std::string Describe() const;
};

} // namespace LevelGen
