/*
 * Maps a level index to its settings through one chain of bands, tested from the lowest up, so
 * each band needs only its upper bound. Each branch assigns a whole new plan, and any setting it
 * does not name takes the default from the struct.
 */
#include "tools/levelgen/LevelPlan.h"

namespace LevelGen {

LevelPlan LevelPlan::For(int index) {
    LevelPlan p;
    if (index == 0) {
        p = {.side = 4, .minWords = 3, .maxWords = 3, .minLength = 3, .maxLength = 4};
        // Set after the assignment above, which would otherwise put it back to its default of
        // false.
        p.sharedTopStart = true;
    } else if (index == 1) {
        p = {.side = 4, .minWords = 4, .maxWords = 4, .minLength = 3, .maxLength = 4};
    } else if (index < 50) {
        // Indices 2 to 49; level 30, for example, gets a 5 × 5 board, one word tier and at most 2
        // words per start cell.
        p = {.side = 5, .minWords = 4, .maxWords = 6, .minLength = 3, .maxLength = 5};
    } else if (index < 100) {
        p = {.side = 6, .minWords = 5, .maxWords = 8, .minLength = 3, .maxLength = 6};
    } else if (index < 150) {
        p = {.side = 7,
             .minWords = 7,
             .maxWords = 10,
             .minLength = 3,
             .maxLength = 7,
             .maxPerStart = 3,
             .shareWeight = 4,
             .diagonalBonus = 1,
             .tiers = 2,
             .sharedStarts = 2,
             .crossWeight = 0.5,
             .complexity = 1};
    } else if (index < 200) {
        p = {.side = 8,
             .minWords = 8,
             .maxWords = 12,
             .minLength = 4,
             .maxLength = 8,
             .maxPerStart = 3,
             .shareWeight = 4,
             .diagonalBonus = 1,
             .tiers = 2,
             .sharedStarts = 2,
             .crossWeight = 0.5,
             .complexity = 1};
    } else if (index < 250) {
        p = {.side = 9,
             .minWords = 10,
             .maxWords = 14,
             .minLength = 4,
             .maxLength = 10,
             .maxPerStart = 3,
             .shareWeight = 5,
             .diagonalBonus = 2,
             .tiers = 2,
             .sharedStarts = 3,
             .crossWeight = 1,
             .complexity = 2};
    } else {
        // Every index from 250 on. Only the board side, the word counts and maxPerStart rise over
        // the band before.
        p = {.side = 10,
             .minWords = 12,
             .maxWords = 16,
             .minLength = 4,
             .maxLength = 10,
             .maxPerStart = 4,
             .shareWeight = 5,
             .diagonalBonus = 2,
             .tiers = 2,
             .sharedStarts = 3,
             .crossWeight = 1,
             .complexity = 2};
    }
    return p;
}

} // namespace LevelGen
