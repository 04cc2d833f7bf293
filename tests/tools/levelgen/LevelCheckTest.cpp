/*
 * Tests the checker for generated levels by starting from a sound level, making one change at a
 * time and looking for the fault text that CheckLevel returns. No value means the level passed. A
 * last test covers LinesSpelling, which counts the straight lines from a cell that spell a word.
 */
#include "tools/levelgen/LevelCheck.h"

#include <gtest/gtest.h>

namespace LevelGen {
namespace {

// 3 × 3:  s u n
//         e x a
//         a t e
GeneratedLevel Sample() {
    // The field is stored row by row, so cell 3 starts the second row. Each word lists its cells
    // and the text at the same index spells them: cells 0, 3, 6 read "sea".
    return {"t_0", 0, "sunexaate", 3, {{0, 1, 2}, {0, 3, 6}, {6, 7, 8}}, {"sun", "sea", "ate"}};
}

TEST(LevelCheckTest, SoundLevelPasses) { EXPECT_EQ(CheckLevel(Sample()), std::nullopt); }

TEST(LevelCheckTest, CyrillicLevelsAreCountedByLetter) {
    // д о м
    // ы ж а
    // м и р
    GeneratedLevel level{"t_ru", 0, "домыжамир", 3, {{0, 1, 2}, {0, 3, 6}, {6, 7, 8}}, {"дом", "дым", "мир"}};
    EXPECT_EQ(CheckLevel(level), std::nullopt);
    level.texts[2] = "мор";
    EXPECT_NE(CheckLevel(level).value_or("").find("reads \"мир\""), std::string::npos);
    // Restores the word so that the upper-case letter is the only fault left.
    level.texts[2] = "мир";
    // The length 2 is in bytes: a Cyrillic letter takes two in UTF-8, so the field keeps nine
    // letters.
    level.field.replace(level.field.find("ж"), 2, "Ж");
    EXPECT_NE(CheckLevel(level).value_or("").find("outside a-z and а-я"), std::string::npos);
}

struct FaultCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    void (*change)(GeneratedLevel&);
    const char* expected;
};

class LevelCheckFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(LevelCheckFaults, NamesTheLevelAndTheFault) {
    auto level = Sample();
    GetParam().change(level);
    const auto fault = CheckLevel(level);
    ASSERT_TRUE(fault.has_value());
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(fault->rfind("level t_0: ", 0), 0u) << *fault;
    EXPECT_NE(fault->find(GetParam().expected), std::string::npos) << *fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelCheckFaults,
    testing::Values(FaultCase{"Misspelled", [](GeneratedLevel& l) { l.texts[2] = "axe"; }, "reads \"ate\""},
                    FaultCase{"Twice",
                              [](GeneratedLevel& l) {
                                  // "eta" runs over the cells of "ate" backwards, and then "ate"
                                  // itself is added a second time.
                                  l.words.push_back({8, 7, 6});
                                  l.texts.push_back("eta");
                                  l.words.push_back({6, 7, 8});
                                  l.texts.push_back("ate");
                              },
                              "appears twice"},
                    FaultCase{"SecondLineFromFirstCell",
                              [](GeneratedLevel& l) {
                                  // "sun" can be read from cell 0 both across the top row and down
                                  // the first column.
                                  l.field = "sunuxxnxx";
                                  l.words = {{0, 1, 2}};
                                  l.texts = {"sun"};
                              },
                              "more than one line"},
                    FaultCase{"Bent",
                              [](GeneratedLevel& l) {
                                  // The text matches the cells, but the steps are 3 and then 4, so
                                  // only the shape is wrong.
                                  l.words[1] = {0, 3, 7};
                                  l.texts[1] = "set";
                              },
                              "straight line"},
                    FaultCase{"WrapsRow",
                              [](GeneratedLevel& l) {
                                  // The steps are equal, yet cell 2 ends the first row and cell 3
                                  // starts the next.
                                  l.words[1] = {2, 3, 4};
                                  l.texts[1] = "nex";
                              },
                              "straight line"},
                    FaultCase{"Inside",
                              [](GeneratedLevel& l) {
                                  // Cells 0 and 1 already belong to "sun".
                                  l.words.push_back({0, 1});
                                  l.texts.push_back("su");
                              },
                              "wholly on the cells"},
                    FaultCase{"UpperCase", [](GeneratedLevel& l) { l.field[4] = 'X'; }, "outside a-z"},
                    FaultCase{"ShortField", [](GeneratedLevel& l) { l.field.pop_back(); }, "field holds 8"},
                    FaultCase{"NoWords",
                              [](GeneratedLevel& l) {
                                  l.words.clear();
                                  l.texts.clear();
                              },
                              "no words"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheckTest, LinesSpellingCountsEveryDirection) {
    // c a t
    // a x x
    // t x x
    EXPECT_EQ(LinesSpelling("cataxxtxx", 3, 0, "cat"), 2); // east and south
    // "tac" starts from cell 2 and reads towards the left.
    EXPECT_EQ(LinesSpelling("cataxxtxx", 3, 2, "tac"), 1); // west
    EXPECT_EQ(LinesSpelling("cataxxtxx", 3, 4, "xx"), 3);  // east, south-east, south
    EXPECT_EQ(LinesSpelling("cataxxtxx", 3, 0, "dog"), 0);
}

} // namespace
} // namespace LevelGen
