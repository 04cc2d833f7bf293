/*
 * Feeds short JSON texts to the pack parser and checks that it fails on two levels. Text that
 * isn't a complete JSON object gives no pack, while an unreadable member inside a good object
 * stays in the pack with a non-empty fault, so its neighbours still load. Records come back in
 * document order under their member names.
 */
#include "framework/DataManager/LevelPackReader.h"

#include <gtest/gtest.h>

namespace {

using VxCore::LevelPackReader;

TEST(LevelPackReader, ReadsRecordsInDocumentOrderWithTheirMemberNames) {
    // The names run against the alphabet, so a parser that sorts its members fails here. The inner
    // "Key" must not replace the member name as the record's key.
    const auto pack = LevelPackReader::Parse(
        R"({"zeta": {"complexity": 1, "field": "sunearate", "size": 3, "words": [[0,1,2],[0,3,6],[6,7,8]], "Key": "x"},
            "alpha": {"complexity": 2, "field": "ab", "size": 1, "words": []}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 2u);
    const auto& first = (*pack)[0];
    EXPECT_EQ(first.key, "zeta");
    EXPECT_EQ(first.complexity, 1);
    EXPECT_EQ(first.field, "sunearate");
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(first.words, (std::vector<std::vector<int>>{{0, 1, 2}, {0, 3, 6}, {6, 7, 8}}));
    EXPECT_EQ((*pack)[1].key, "alpha");
}

TEST(LevelPackReader, EmptyObjectIsAnEmptyPack) {
    const auto pack = LevelPackReader::Parse("{}");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->empty());
}

// Absent and wrong are different things: an absent size reads as 0, while a size written as a
// string is a fault in the bad-record cases below.
TEST(LevelPackReader, MissingCountsReadAsNothing) {
    const auto pack = LevelPackReader::Parse(R"({"a": {"field": "x"}})");
    ASSERT_TRUE(pack);
    EXPECT_EQ((*pack)[0].size, 0);
    EXPECT_EQ((*pack)[0].complexity, 0);
    EXPECT_TRUE((*pack)[0].words.empty());
}

// The key a comes three times, with the fields x, z and v. It keeps its first place before b and
// takes the last value, v, so five members give three records.
TEST(LevelPackReader, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    const auto pack = LevelPackReader::Parse(R"({"a": {"field": "x", "size": 1, "words": []},
        "b": {"field": "y", "size": 1, "words": []}, "a": {"field": "z", "size": 1, "words": []},
        "c": {"field": "w", "size": 1, "words": []}, "a": {"field": "v", "size": 1, "words": []}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 3u);
    EXPECT_EQ((*pack)[0].key, "a");
    EXPECT_EQ((*pack)[0].field, "v");
    EXPECT_EQ((*pack)[1].key, "b");
    EXPECT_EQ((*pack)[2].key, "c");
}

class LevelPackReaderRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelPackReaderRefuses, TextThatIsNotAPack) { EXPECT_FALSE(LevelPackReader::Parse(GetParam())); }

// A byte-order mark with nothing after it is no pack, nor is one cut to two of its three bytes,
// even before a valid object. The last text lacks the closing brace of the outer object.
INSTANTIATE_TEST_SUITE_P(Garbage, LevelPackReaderRefuses,
                         ::testing::Values("", "not json", "[]", "42", "\xEF\xBB\xBF", "\xEF\xBB{}",
                                           R"({"a": {"field": "x", "size": 1, "words": []})"));

// A member that isn't a readable record keeps its place, with its fault, between good ones.
class LevelPackReaderBadRecord : public ::testing::TestWithParam<const char*> {};

// The parameter is pasted in as the value of "a", so it has to be valid JSON by itself; otherwise
// the whole text would be refused and no pack would come back.
TEST_P(LevelPackReaderBadRecord, KeepsItsPlaceWithAFault) {
    const auto pack = LevelPackReader::Parse(std::string(R"({"before": {"field": "ab", "size": 1}, "a": )") +
                                             GetParam() + R"(, "after": {"field": "cd", "size": 1}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 3u);
    EXPECT_EQ((*pack)[0].fault, "");
    EXPECT_EQ((*pack)[1].key, "a");
    EXPECT_NE((*pack)[1].fault, "");
    EXPECT_EQ((*pack)[2].field, "cd");
    EXPECT_EQ((*pack)[2].fault, "");
}

// The sizes cover a string, a fraction and two numbers too large for an int; each has to end as a
// fault, not as a rounded or wrapped value.
INSTANTIATE_TEST_SUITE_P(Records, LevelPackReaderBadRecord,
                         ::testing::Values("1", "null", R"({"size": 1, "words": []})",
                                           R"({"field": 5, "size": 1, "words": []})",
                                           R"({"field": "x", "size": "1", "words": []})",
                                           R"({"field": "x", "size": 1.5, "words": []})",
                                           R"({"field": "x", "size": 1, "words": [1, 2]})",
                                           R"({"field": "x", "size": 1, "words": [["0"]]})",
                                           R"({"field": "x", "size": 99999999999, "words": []})",
                                           R"({"field": "x", "size": 1e300, "words": []})"));

// What a lenient reader of the format accepts: a byte-order mark, whole numbers written as 1.0.
TEST(LevelPackReader, ReadsByteOrderMarkAndWholeNumbersWithAFraction) {
    // Escapes aren't processed in a raw string, so the mark stands in an ordinary literal joined
    // to the front. 1e0 also counts as a whole number and reads as 1.
    const auto pack = LevelPackReader::Parse(
        "\xEF\xBB\xBF"
        R"({"a": {"complexity": 1.0, "field": "abcd", "size": 2.0, "words": [[0.0, 1e0]]}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 1u);
    EXPECT_EQ((*pack)[0].fault, "");
    EXPECT_EQ((*pack)[0].complexity, 1);
    EXPECT_EQ((*pack)[0].size, 2);
    EXPECT_EQ((*pack)[0].words, (std::vector<std::vector<int>>{{0, 1}}));
}

} // namespace
