/*
 * Pins down the text of a pack and the paths and keys its levels are filed under. Small hand-made
 * levels go through Write, and Verify then holds the text against the same levels, returning
 * nothing when they agree and a message when they do not. The failing cases change either the
 * levels or the text, to tell a broken rule from a mismatch.
 */
#include "tools/levelgen/PackFormat.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace LevelGen {
namespace {

// A 3 by 3 field with the rows "sun", "exa" and "ate". "sun" and "sea" both start in cell 0, one
// going right and one down.
GeneratedLevel Sample(std::string key) {
    return {std::move(key), 1, "sunexaate", 3, {{0, 1, 2}, {0, 3, 6}, {6, 7, 8}}, {"sun", "sea", "ate"}};
}

TEST(PackFormatTest, WritesAnObjectOfLevelKeyToRecordInPlayOrder) {
    // The keys are out of alphabetical order, so a writer that sorted them would be caught.
    const std::vector<GeneratedLevel> levels = {Sample("en_0001"), Sample("en_0000")};
    const std::string text = PackFormat::Write(levels);
    // Parsed as ordered_json because the plain json type sorts its keys, which would hide the
    // written order.
    const auto pack = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack.begin().key(), "en_0001");
    EXPECT_EQ(pack["en_0000"], nlohmann::ordered_json::parse(
                                   R"({"complexity": 1, "field": "sunexaate", "size": 3,
                                       "words": [[0,1,2],[0,3,6],[6,7,8]]})"));
    EXPECT_EQ(PackFormat::Verify(text, levels), std::nullopt);
}

TEST(PackFormatTest, VerifyRefusesRecordsThatBreakTheRules) {
    struct Case {
        const char* name;
        void (*change)(GeneratedLevel&);
    };
    const Case cases[] = {
        {"word off its line",
         [](GeneratedLevel& l) {
             // The step from 0 to 4 is diagonal and from 4 to 7 is down, so the cells form no
             // straight line.
             l.words[1] = {0, 4, 7};
         }},
        {"field too short", [](GeneratedLevel& l) { l.field.pop_back(); }},
        {"second line from a first cell",
         [](GeneratedLevel& l) {
             // The rows are "sun", "uxx" and "nxx", so "sun" can be read both across and down from
             // cell 0 while only the way across is listed.
             l.field = "sunuxxnxx";
             l.words = {{0, 1, 2}};
             l.texts = {"sun"};
         }},
    };
    for (const auto& c : cases) {
        std::vector<GeneratedLevel> levels = {Sample("en_0000"), Sample("en_0001")};
        c.change(levels[1]);
        // The text is written from the same changed levels, so the two agree and only the rule
        // itself can raise the fault. Just the second level is changed, and the message has to
        // name it.
        const auto fault = PackFormat::Verify(PackFormat::Write(levels), levels);
        ASSERT_TRUE(fault.has_value()) << c.name;
        EXPECT_NE(fault->find("en_0001"), std::string::npos) << c.name << ": " << *fault;
    }
}

TEST(PackFormatTest, VerifyRefusesTextThatDoesNotMatchTheLevels) {
    const std::vector<GeneratedLevel> levels = {Sample("en_0000")};
    // Valid JSON without the level, then text that is no JSON at all: both must come back as a
    // fault, not as an exception.
    EXPECT_TRUE(PackFormat::Verify("{}", levels).has_value());
    EXPECT_TRUE(PackFormat::Verify("not json", levels).has_value());
    auto other = levels;
    other[0].complexity = 2;
    EXPECT_TRUE(PackFormat::Verify(PackFormat::Write(other), levels).has_value());
}

TEST(PackFormatTest, CopiesGoWhereTheServerAndTheBuiltInFolderExpectThem) {
    // The server path has the language in capitals, the built-in path in small letters. Keys pad
    // the index to four digits.
    EXPECT_EQ(PackFormat::ServerFile("en", "1.0", 3), "QX/EN/1.0/3.json");
    EXPECT_EQ(PackFormat::BuiltInFile("en", "1.0", 3), "levels/en/1.0/3.vxl");
    EXPECT_EQ(PackFormat::LevelKey("en", 42), "en_0042");
}

} // namespace
} // namespace LevelGen
