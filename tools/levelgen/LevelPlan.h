#pragma once

namespace LevelGen {

// What a level at a given index should look like: the difficulty curve over the
// levels of a language. Easy levels are small with short common words and few
// words per first letter; later ones grow to 10 × 10 with longer, rarer words.
struct LevelPlan {
    int side = 5;
    int minWords = 3;
    int maxWords = 5;
    int minLength = 3;
    int maxLength = 5;
    int maxPerStart = 2;       // words beginning on one first-letter cell
    int shareWeight = 3;       // how much a shared first-letter cell counts when placing
    int diagonalBonus = 0;     // extra worth of a diagonal line: harder to spot
    int tiers = 1;             // word-file tiers the level may draw from
    int sharedStarts = 1;      // first-letter cells wanted that begin two words or more
    double crossWeight = 0.25; // worth of a crossing letter against a covered cell
    int complexity = 0;
    // Tutorial start: the first first-letter cell lies in the top row and begins two words or more.
    bool sharedTopStart = false;

    static LevelPlan For(int index);
};

} // namespace LevelGen
