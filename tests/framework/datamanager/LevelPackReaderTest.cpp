#include "framework/DataManager/LevelPackReader.h"

#include <gtest/gtest.h>

namespace {

using VxCore::LevelPackReader;

TEST(LevelPackReader, ReadsRecordsInDocumentOrderWithTheirMemberNames) {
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

TEST(LevelPackReader, MissingCountsReadAsNothing) {
    const auto pack = LevelPackReader::Parse(R"({"a": {"field": "x"}})");
    ASSERT_TRUE(pack);
    EXPECT_EQ((*pack)[0].size, 0);
    EXPECT_EQ((*pack)[0].complexity, 0);
    EXPECT_TRUE((*pack)[0].words.empty());
}

TEST(LevelPackReader, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    const auto pack = LevelPackReader::Parse(R"({"a": {"field": "x", "size": 1, "words": []},
        "b": {"field": "y", "size": 1, "words": []}, "a": {"field": "z", "size": 1, "words": []}})");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->size(), 2u);
    EXPECT_EQ((*pack)[0].key, "a");
    EXPECT_EQ((*pack)[0].field, "z");
}

class LevelPackReaderRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelPackReaderRefuses, TextThatIsNotAPack) { EXPECT_FALSE(LevelPackReader::Parse(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Garbage, LevelPackReaderRefuses,
                         ::testing::Values("", "not json", "[]", "42", R"({"a": 1})",
                                           R"({"a": {"size": 1, "words": []}})",
                                           R"({"a": {"field": 5, "size": 1, "words": []}})",
                                           R"({"a": {"field": "x", "size": "1", "words": []}})",
                                           R"({"a": {"field": "x", "size": 1, "words": [1, 2]}})",
                                           R"({"a": {"field": "x", "size": 1, "words": [["0"]]}})",
                                           R"({"a": {"field": "x", "size": 99999999999, "words": []}})",
                                           R"({"a": {"field": "x", "size": 1, "words": []})"));

} // namespace
