/*
 * Measures a batch of levels and prints the result as one line. During the loop the fields hold
 * running sums; the divisions at the end turn them into means, while minFill stays a plain
 * minimum.
 */
#include "tools/levelgen/LevelStats.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace LevelGen {

LevelStats LevelStats::Measure(std::span<const GeneratedLevel> levels) {
    LevelStats s;
    s.levels = static_cast<int>(levels.size());
    // Returns the defaults, since the means below would divide by zero.
    if (levels.empty()) return s;
    for (const auto& level : levels) {
        std::set<int> covered;
        std::map<int, int> starts;
        std::size_t letters = 0;
        for (const auto& w : level.words) {
            covered.insert(w.begin(), w.end());
            // Reads the first cell, so a level must hold no empty word.
            ++starts[w[0]];
            letters += w.size();
        }
        const double fill = static_cast<double>(covered.size()) / (level.size * level.size);
        const auto shared = std::count_if(starts.begin(), starts.end(), [](auto& e) { return e.second > 1; });
        s.fill += fill;
        s.minFill = std::min(s.minFill, fill);
        s.words += static_cast<double>(level.words.size());
        s.sharedStarts += static_cast<double>(shared);
        s.levelsWithShared += shared > 0;
        // Words of 4 and 3 cells crossing once cover 6 cells, which counts 7 - 6 = 1 shared
        // letter.
        s.sharedLetters += static_cast<double>(letters - covered.size());
    }
    const double n = s.levels;
    s.fill /= n;
    s.words /= n;
    s.sharedStarts /= n;
    s.levelsWithShared /= n;
    s.sharedLetters /= n;
    return s;
}

std::string LevelStats::Describe() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%d levels: fill %.3f (min %.3f), %.2f words/level, %.2f shared first-letter cells/level "
                  "(%.0f%% of levels), %.2f shared letters/level",
                  levels, fill, minFill, words, sharedStarts, levelsWithShared * 100, sharedLetters);
    return text;
}

} // namespace LevelGen
