/*
 * Checks level and progress records on their own, from text to object and back, with no scene or
 * server. Packs go through ReadPack and WritePack, saved progress through Parse and ToJson, and a
 * table of level records through ValidateLevelInfo to see which fault is named. The text helpers
 * are covered as well, because a field is measured in characters and not in bytes.
 */
#include "framework/GameplayStrategy/LevelInfoResult.h"
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"
#include "game/GameplayStrategy/TextCase.h"

#include <gtest/gtest.h>

namespace Quadrix {
namespace {

using Fault = QuadrixLevelFault::Kind;

TEST(QuadrixLevelInfo, ReadPackKeepsDocumentOrderAndNormalises) {
    // "z9" stands before "a1", so a reader that sorted by name would fail here. Both fields are
    // given in lower case to show that reading raises them.
    const auto pack = QuadrixLevelInfo::ReadPack(
        R"({"z9": {"complexity": 1, "field": "sunearate", "size": 3, "words": [[0,1,2],[0,3,6],[6,7,8]]},
            "a1": {"complexity": 2, "field": "абвгдеёжз", "size": 3, "words": [[0,1]], "Key": "other"}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 2u);
    const auto& first = (*pack)[0];
    EXPECT_EQ(first.Key(), "z9");
    EXPECT_EQ(first.Field, "SUNEARATE");
    EXPECT_EQ(first.Complexity, LevelComplexity::Hard);
    EXPECT_EQ(first.FieldSize, 3);
    EXPECT_EQ(first.Words, (std::vector<std::vector<std::int32_t>>{{0, 1, 2}, {0, 3, 6}, {6, 7, 8}}));
    const auto& second = (*pack)[1];
    // In a pack the member name wins over the inner "Key", which says "other".
    EXPECT_EQ(second.Key(), "a1");
    EXPECT_EQ(second.Field, "АБВГДЕЁЖЗ");
    EXPECT_EQ(second.Complexity, LevelComplexity::VeryHard);
}

TEST(QuadrixLevelInfo, ReadPackRejectsWhatIsNoPack) {
    // In turn: empty text, an array, a record that is a number, a record without a field, a size
    // given as text, a fractional cell and an unclosed object. One wrong type fails the whole
    // read.
    for (const char* text : {"", "[]", "{\"a\": 5}", "{\"a\": {\"size\": 3}}",
                             "{\"a\": {\"field\": \"ab\", "
                             "\"size\": \"3\"}}",
                             "{\"a\": {\"field\": \"ab\", \"words\": [[0, 1.5]]}}", "{"}) {
        EXPECT_FALSE(QuadrixLevelInfo::ReadPack(text)) << text;
    }
}

TEST(QuadrixLevelInfo, WritePackReadsBack) {
    // The second word runs from cell 3 back to 0, so the order of cells has to survive the trip as
    // well.
    QuadrixLevelInfo info("k", "ABCD", 2, {{0, 1}, {3, 0}});
    info.Complexity = LevelComplexity::VeryHard;
    const auto back = QuadrixLevelInfo::ReadPack(QuadrixLevelInfo::WritePack({info}));
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_EQ((*back)[0].Key(), "k");
    EXPECT_EQ((*back)[0].Words, info.Words);
    EXPECT_EQ((*back)[0].Complexity, LevelComplexity::VeryHard);
}

TEST(QuadrixLevelInfo, ParseTakesFirstRecordButNotItsName) {
    QuadrixLevelInfo info;
    info.SetKey("mine");
    EXPECT_FALSE(info.Parse(""));
    EXPECT_TRUE(info.Parse(R"({"x": {"field": "ab", "size": 1, "words": [[0]]}, "y": {"field": "c"}})"));
    // The record has no "Key", so a successful Parse also wipes the earlier "mine".
    EXPECT_EQ(info.Key(), "") << "the member name is not taken";
    EXPECT_EQ(info.Field, "ab");
    EXPECT_EQ(info.Words, (std::vector<std::vector<std::int32_t>>{{0}}));
    EXPECT_TRUE(info.Parse(R"({"x": {"field": "cd", "Key": "own"}})"));
    EXPECT_EQ(info.Key(), "own");
    // An object without members has no first record to take.
    EXPECT_FALSE(info.Parse("{}"));
}

TEST(TextCase, UpperCasesByCharacterKeepingLength) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The mapping is one character to one, because cell indexes count characters. That is why ß
    // stays as it is: its usual capital form, SS, would make two of one. The final ς and a plain σ
    // share the capital Σ.
    for (const auto& c :
         {Case{"abcxyz", "ABCXYZ"}, Case{"éàÿ", "ÉÀŸ"}, Case{"ßq", "ßQ"}, Case{"съешь ещё", "СЪЕШЬ ЕЩЁ"},
          Case{"ґєії", "ҐЄІЇ"}, Case{"łńźż", "ŁŃŹŻ"}, Case{"αβς", "ΑΒΣ"}, Case{"12-?", "12-?"}}) {
        EXPECT_EQ(ToUpperUtf8(c.in), c.out) << c.in;
        EXPECT_EQ(DecodeUtf8(ToUpperUtf8(c.in)).size(), DecodeUtf8(c.in).size());
    }
}

TEST(TextCase, InvalidBytesCountOneCharacterEach) {
    // Byte ff can start no sequence, and c3 needs a second byte that the end of the text cuts off,
    // so each becomes one U+FFFD: 3 characters with the "a".
    EXPECT_EQ(DecodeUtf8("a\xff\xc3"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    // The count has to agree with the decoder on broken input too, such as the overlong e0 80 80.
    // The last text is a four-byte character and an x.
    for (const char* text : {"", "abc", "a\xff\xc3", "съешь", "\xe0\x80\x80", "\xf0\x9f\x98\x80x"})
        EXPECT_EQ(CountUtf8(text), DecodeUtf8(text).size()) << text;
}

struct FaultCase {
    const char* name;
    QuadrixLevelInfo info;
    // Empty for a record that must pass.
    std::optional<Fault> fault;
    // Counts from 0; -1 where the fault concerns the whole record or there is none.
    int word;
};

// On a side of 4 the steps are 1 along a row, 4 down a column, and 5 or 3 on the diagonals,
// forwards or backwards. An equal step is not enough: {2, 3, 4} moves by 1 each time, but 4 starts
// the next row. {2, 7, 12} moves by 5, yet 7 is in the last column and 12 in the first, so the
// line breaks at its third cell.
class LevelValidation : public testing::TestWithParam<FaultCase> {};

// The size is judged on its own: -2 times -2 is 4, which fits the field "ABCD", and a side of 17
// comes with its full 289 letters, yet both are faults. A size of 0 is named ahead of the empty
// word list.
TEST_P(LevelValidation, NamesTheFault) {
    const auto& c = GetParam();
    const auto fault = ValidateLevelInfo(c.info);
    // Stops the test on a mismatch, so neither optional is read below while empty.
    ASSERT_EQ(fault.has_value(), c.fault.has_value());
    if (!fault) return;
    EXPECT_EQ(fault->FaultKind, *c.fault);
    EXPECT_EQ(fault->WordIndex, c.word);
    EXPECT_EQ(fault->Key, "L7");
    // With a start position of 0, rfind can match at the beginning alone, which makes this a
    // prefix check.
    EXPECT_EQ(fault->Message.rfind("level L7: ", 0), 0u) << fault->Message;
}

// 4 x 4 grid:  0  1  2  3 /  4  5  6  7 /  8  9 10 11 / 12 13 14 15
INSTANTIATE_TEST_SUITE_P(
    Records, LevelValidation,
    testing::Values(
        FaultCase{"all_eight_directions",
                  {"L7",
                   "ABCDEFGHIJKLMNOP",
                   4,
                   {{5, 4}, {5, 0}, {5, 1}, {5, 2}, {5, 6, 7}, {5, 10, 15}, {5, 9, 13}, {5, 8}, {3}}},
                  std::nullopt,
                  -1},
        FaultCase{"cyrillic_counted_by_character", {"L7", "абвг", 2, {{0, 3}}}, std::nullopt, -1},
        FaultCase{"field_too_short", {"L7", "ABCDEFGHIJKLMNO", 4, {{0, 1}}}, Fault::FieldLength, -1},
        FaultCase{"size_zero", {"L7", "", 0, {}}, Fault::SizeNotPositive, -1},
        FaultCase{"size_negative", {"L7", "ABCD", -2, {}}, Fault::SizeNotPositive, -1},
        FaultCase{"largest_side", {"L7", std::string(256, 'A'), 16, {{0, 17, 34}}}, std::nullopt, -1},
        FaultCase{"side_past_16", {"L7", std::string(289, 'A'), 17, {{0, 1}}}, Fault::SizeTooLarge, -1},
        FaultCase{"side_200", {"L7", std::string(40000, 'A'), 200, {{0, 1}}}, Fault::SizeTooLarge, -1},
        FaultCase{"no_words", {"L7", "ABCD", 2, {}}, Fault::NoWords, -1},
        FaultCase{"index_past_end",
                  {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 1}, {14, 15, 16}}},
                  Fault::IndexOutOfRange,
                  1},
        FaultCase{"negative_index", {"L7", "ABCDEFGHIJKLMNOP", 4, {{-1, 0}}}, Fault::IndexOutOfRange, 0},
        FaultCase{"empty_word", {"L7", "ABCDEFGHIJKLMNOP", 4, {{0}, {}}}, Fault::EmptyWord, 1},
        FaultCase{
            "wraps_round_the_row", {"L7", "ABCDEFGHIJKLMNOP", 4, {{2, 3, 4}}}, Fault::NotStraightLine, 0},
        FaultCase{"knight_move", {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 6}}}, Fault::NotStraightLine, 0},
        FaultCase{"gap_in_line", {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 1, 3}}}, Fault::NotStraightLine, 0},
        FaultCase{"bends", {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 1, 6}}}, Fault::NotStraightLine, 0},
        FaultCase{"repeats_cell", {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 0}}}, Fault::NotStraightLine, 0},
        FaultCase{"diagonal_wrap", {"L7", "ABCDEFGHIJKLMNOP", 4, {{3, 8}}}, Fault::NotStraightLine, 0},
        FaultCase{"diagonal_wraps_at_third_cell",
                  {"L7", "ABCDEFGHIJKLMNOP", 4, {{0, 1}, {2, 7, 12}}},
                  Fault::NotStraightLine,
                  1},
        FaultCase{
            "up_left_to_the_corner", {"L7", "ABCDEFGHIJKLMNOP", 4, {{15, 10, 5, 0}}}, std::nullopt, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuadrixLevelData, FreshRecordWritesCountersAndNullLists) {
    // Attempts start at 1 and the other counters at 0. Lists that were never set are written as
    // null, which keeps them apart from empty ones.
    EXPECT_EQ(QuadrixLevelData().ToJson(),
              R"({"ac":1,"hs":0,"ueh":0,"uh":0,"ms":0,"words":null,"letters":null})");
}

TEST(QuadrixLevelData, ParseOfEmptyObjectKeepsInitialValues) {
    QuadrixLevelData data;
    // Absent members are no fault and leave their fields alone, so attempts stay at 1.
    ASSERT_TRUE(data.Parse("{}"));
    EXPECT_EQ(data.AttemptsCount(), 1);
    EXPECT_EQ(data.Hearts(), 0);
    EXPECT_EQ(data.Mistakes(), 0);
    EXPECT_FALSE(data.Words);
    EXPECT_FALSE(data.Letters);
}

TEST(QuadrixLevelData, RoundTripsTheSavedForm) {
    // Written without spaces and in the order ToJson uses, because the result is compared as text
    // at the end.
    const std::string text = R"({"ac":2,"hs":1,"ueh":0,"uh":1,"ms":2,"words":[true,true,false],)"
                             R"("letters":[true,true,true,true,false,false,false,false,false]})";
    QuadrixLevelData data;
    ASSERT_TRUE(data.Parse(text));
    EXPECT_EQ(data.AttemptsCount(), 2);
    EXPECT_EQ(data.Hearts(), 1);
    EXPECT_EQ(data.UsedHints(), 1);
    EXPECT_EQ(data.Mistakes(), 2);
    EXPECT_EQ(*data.Words, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(data.ToJson(), text);
}

TEST(QuadrixLevelData, UnreadableTextLeavesTheRecordUnchanged) {
    // Covers wrong types at the top and inside, and a number too large for 32 bits. The last text
    // holds a good "ac" of 2 before it breaks off, yet attempts must still read 1, so nothing may
    // be stored until the whole text is accepted.
    for (const char* text :
         {"", "not json", "null", "[1]", "5", R"({"ac":"2"})", R"({"hs":1.5})", R"({"words":[1]})",
          R"({"letters":{}})", R"({"ac":99999999999})", R"({"ac":2)"}) {
        QuadrixLevelData data;
        // Not the initial 0, so a failed Parse that reset the record would show up too.
        data.SetHearts(7);
        EXPECT_FALSE(data.Parse(text)) << text;
        EXPECT_EQ(data.Hearts(), 7) << text;
        EXPECT_EQ(data.AttemptsCount(), 1) << text;
    }
}

TEST(LevelInfoResult, OnlySucceedCarriesTheRecord) {
    using Result = VxCore::GameplayStrategy::Levels::LevelInfoResult<QuadrixGameType, QuadrixLevelInfo>;
    // The other two results hold an empty LevelInfo, so a caller has to test it before reading
    // through it.
    EXPECT_FALSE(Result::EndOfLevels().LevelInfo);
    EXPECT_FALSE(Result::NotFound().LevelInfo);
    EXPECT_EQ(Result::Succeed(QuadrixLevelInfo("k", "A", 1, {{0}})).LevelInfo->Key(), "k");
}

} // namespace
} // namespace Quadrix
