/*
 * Exercises word placement over many rounds with fixed random seeds, so a failure can be repeated.
 * Each test encodes its words once, keeps them alive, and calls Generate again and again on the
 * same engine, reading the placements and the board after each call. Placements line up with the
 * word list by index, and a word that was left out keeps its slot with length 0. The bit set's
 * shift is checked separately, against a plain loop.
 */
#include "tools/levelgen/PlacementEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace LevelGen {
namespace {

// The engine works on letter codes; these tests speak English.
struct Words {
    // Owns the characters that the views point into, so it must stay unchanged and outlive them. A
    // copied Words would have views into the original.
    std::vector<std::string> codes;
    std::vector<std::string_view> views;
};

Words Encoded(std::initializer_list<std::string_view> list) {
    Words w;
    for (const auto word : list)
        w.codes.push_back(Alphabet::For("en").Encode(word));
    // Views are taken only after the last word is added. A growing vector moves its strings, and
    // short ones keep their characters inside the string object, so earlier views would be left
    // dangling.
    w.views.assign(w.codes.begin(), w.codes.end());
    return w;
}

// Walks from the start cell in the placement's direction, one offset per letter. A word that was
// left out has length 0 and gives an empty string.
std::string ReadAt(const Board& board, const Placement& p) {
    std::string s;
    for (int k = 0; k < p.length; ++k)
        s += board.At(p.start + k * Board::Offset(p.dir));
    return s;
}

// Bit i of the result is bit i + k of the source, so a positive k moves bits down: with k = 1, bit
// 7 arrives at 6. Positions whose source lies outside 0 to 255 read as clear. The offsets sit on
// and around 16 and 64 and go past 128 in both directions, to catch slips at word boundaries.
TEST(Bits256Test, ShiftedMovesEveryBitByTheOffset) {
    for (const int k : {0, 1, -1, 15, -15, 16, -16, 17, -17, 63, 64, -64, 65, 130, -200}) {
        Bits256 b;
        for (int i = 0; i < 256; i += 7)
            b.Set(i);
        const Bits256 s = b.Shifted(k);
        for (int i = 0; i < 256; ++i) {
            const int from = i + k;
            const bool expected = from >= 0 && from < 256 && b.Test(from);
            ASSERT_EQ(s.Test(i), expected) << "shift " << k << " bit " << i;
        }
    }
}

TEST(PlacementEngineTest, PlacedWordsSpellThemselvesOnTheBoard) {
    const Words encoded = Encoded(
        {"litany", "unions", "perked", "hint", "valance", "gushy", "fallacy", "dint", "baneful", "spoor"});
    const auto& words = encoded.views;
    PlacementEngine engine(10);
    Rng rng(7);
    // The engine is reused for every round, so letters left over from the round before would show
    // as wrong spellings or a wrong count.
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(engine.Generate(words, rng), static_cast<int>(words.size()));
        const auto placements = engine.Placements();
        std::set<int> covered;
        int letters = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto& p = placements[i];
            ASSERT_EQ(ReadAt(engine.GetBoard(), p), words[i]);
            // The last letter's cell is length - 1 steps from the start. Column and row are
            // checked apart, since a word running off the side could still have a valid cell
            // number.
            const int end = p.start + (p.length - 1) * Board::Offset(p.dir);
            ASSERT_LT(Board::Column(end), 10);
            ASSERT_LT(Board::Row(end), 10);
            for (int k = 0; k < p.length; ++k)
                covered.insert(p.start + k * Board::Offset(p.dir));
            letters += p.length;
        }
        // The set counts a crossing cell once, while the letter total counts it for each word. Two
        // four-letter words that cross cover 7 cells with 8 letters.
        EXPECT_EQ(static_cast<int>(covered.size()), engine.GetBoard().Covered());
        EXPECT_LE(engine.GetBoard().Covered(), letters);
    }
}

TEST(PlacementEngineTest, NoWordLiesWhollyInsideAnother) {
    // "tin" and "tine" share letters; "tin" may cross "tine" but never sit inside it.
    const Words encoded = Encoded({"tin", "tine", "nit", "net", "ten"});
    const auto& words = encoded.views;
    PlacementEngine engine(4);
    Rng rng(3);
    for (int round = 0; round < 500; ++round) {
        engine.Generate(words, rng);
        const auto placements = engine.Placements();
        std::vector<std::set<int>> cells;
        for (const auto& p : placements) {
            auto& s = cells.emplace_back();
            for (int k = 0; k < p.length; ++k)
                s.insert(p.start + k * Board::Offset(p.dir));
        }
        // Ordered pairs, because the first word lying inside the second is a different question
        // from the reverse. A left-out word is skipped: its empty cell set would count as inside
        // any other.
        for (std::size_t a = 0; a < cells.size(); ++a)
            for (std::size_t b = 0; b < cells.size(); ++b)
                if (a != b && placements[a].length && placements[b].length) {
                    // std::includes needs sorted ranges, which the sets provide.
                    ASSERT_FALSE(
                        std::includes(cells[b].begin(), cells[b].end(), cells[a].begin(), cells[a].end()))
                        << words[a] << " inside " << words[b] << ", round " << round;
                }
    }
}

TEST(PlacementEngineTest, SameSeedSamePuzzles) {
    const Words encoded = Encoded({"eider", "scent", "bide", "zit", "caress"});
    const auto& words = encoded.views;
    // Two engines with a generator each, run in step. Comparing 50 rounds also catches state that
    // drifts from one round to the next.
    PlacementEngine a(6), b(6);
    Rng ra(99), rb(99);
    for (int round = 0; round < 50; ++round) {
        ASSERT_EQ(a.Generate(words, ra), b.Generate(words, rb));
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(a.Placements()[i].start, b.Placements()[i].start);
            EXPECT_EQ(a.Placements()[i].dir, b.Placements()[i].dir);
        }
    }
}

TEST(PlacementEngineTest, WordsThatCannotFitAreLeftOut) {
    const Words encoded = Encoded({"abcde", "xyz"});
    const auto& words = encoded.views;
    PlacementEngine engine(3);
    Rng rng(1);
    // Five letters cannot lie on a board of side 3, while "xyz" fills a line exactly. The left-out
    // word keeps index 0, so "xyz" is still found at index 1.
    EXPECT_EQ(engine.Generate(words, rng), 1);
    EXPECT_EQ(engine.Placements()[0].length, 0);
    EXPECT_EQ(ReadAt(engine.GetBoard(), engine.Placements()[1]), words[1]);
}

} // namespace
} // namespace LevelGen
