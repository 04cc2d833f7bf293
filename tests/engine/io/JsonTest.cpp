/*
 * Checks parsing, typed reads and writing of JSON. Parse returns either a value or an error with a
 * position, so the tests ask Ok before using one or the other. Many checks parse a text and write
 * it back, which shows in one comparison what the value kept. The typed getters answer with
 * nothing, or a null pointer, when a member is missing or has another type.
 */
#include "engine/Io/Json.h"

#include <gtest/gtest.h>

using namespace Engine::Json;

TEST(Json, ObjectsKeepDocumentOrder) {
    // The keys are not in alphabetical order at either depth, so a sorting map would change the
    // output.
    const auto parsed = Parse(R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(Write(parsed.Value()), R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
}

TEST(Json, ParseErrorsCarryPositionLineAndColumn) {
    struct Case {
        const char* text;
        // The position is a byte offset from 0, while line and column count from 1. In the first
        // case the 2 is at offset 15 and its line starts at 9, giving column 15 - 9 + 1 = 7.
        std::size_t position, line, column;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n  \"b\" 2}", 15, 2, 7},
        {"[1, 2", 5, 1, 6},
        {"", 0, 1, 1},
        {"{} trailing", 5, 1, 6},      // where the lexer gave up inside "tra"
        {"{\"n\":\n 1e999}", 7, 2, 2}, // too large for a double
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.text);
        ASSERT_FALSE(parsed.Ok()) << c.text;
        EXPECT_EQ(parsed.Error().position, c.position) << c.text;
        EXPECT_EQ(parsed.Error().line, c.line) << c.text;
        EXPECT_EQ(parsed.Error().column, c.column) << c.text;
        EXPECT_FALSE(parsed.Error().message.empty());
        // The underlying library's message prefix must not reach the caller.
        EXPECT_EQ(parsed.Error().message.find("json.exception"), std::string::npos);
    }
}

TEST(Json, AbsurdNestingIsAnErrorNotACrash) {
    const std::string deep(100000, '[');
    const auto parsed = Parse(deep);
    ASSERT_FALSE(parsed.Ok());
    // Counting from 0, this is the 513th bracket: parsing gives up there and doesn't go through
    // all 100000.
    EXPECT_EQ(parsed.Error().position, 512u);
    EXPECT_TRUE(Parse(std::string(100, '[') + std::string(100, ']')).Ok());
    // Brackets inside strings do not count.
    EXPECT_TRUE(Parse("\"" + deep + "\"").Ok());
}

TEST(Json, TypedReadsRefuseOtherTypes) {
    const auto doc = Parse(R"({"i":7,"neg":-3,"big":3000000000,"f":1.5,"whole":2.0,"b":true,
                               "s":"x","n":null,"o":{},"a":[]})")
                         .Value();
    EXPECT_EQ(GetInt(doc, "i"), 7);
    EXPECT_EQ(GetInt(doc, "neg"), -3);
    // 3000000000 is above the int maximum of 2147483647, so it is refused, not wrapped; the 64-bit
    // read accepts it.
    EXPECT_EQ(GetInt(doc, "big"), std::nullopt);
    EXPECT_EQ(GetInt64(doc, "big"), 3000000000LL);
    EXPECT_EQ(GetInt(doc, "f"), std::nullopt);
    // Written with a decimal point, so it is a floating-point number even though its value is
    // whole.
    EXPECT_EQ(GetInt(doc, "whole"), std::nullopt);
    EXPECT_EQ(GetInt(doc, "b"), std::nullopt);
    EXPECT_EQ(GetInt(doc, "s"), std::nullopt);
    EXPECT_EQ(GetInt(doc, "missing"), std::nullopt);
    // The other direction is allowed: an integer can be read as a double.
    EXPECT_EQ(GetDouble(doc, "i"), 7.0);
    EXPECT_EQ(GetDouble(doc, "f"), 1.5);
    EXPECT_EQ(GetBool(doc, "b"), true);
    EXPECT_EQ(GetBool(doc, "i"), std::nullopt);
    EXPECT_EQ(GetString(doc, "s"), "x");
    EXPECT_EQ(GetString(doc, "n"), std::nullopt);
    EXPECT_NE(GetObject(doc, "o"), nullptr);
    EXPECT_EQ(GetObject(doc, "a"), nullptr);
    EXPECT_NE(GetArray(doc, "a"), nullptr);
    // The root is an array, so a lookup by name finds nothing and doesn't throw, even for a name
    // that looks like an index.
    EXPECT_EQ(GetInt(Parse("[1]").Value(), "0"), std::nullopt);
}

TEST(Json, NullMembersAreLeftOutAtEveryDepthButArrayNullsStay) {
    const auto doc = Parse(R"({"a":null,"b":{"c":null,"d":1},"e":[null,{"f":null}]})").Value();
    // Dropping a null from an array would shift the elements after it, so it stays. An object that
    // loses its only member is still written as {}.
    EXPECT_EQ(Write(doc, Format::Compact, NullMembers::Omit), R"({"b":{"d":1},"e":[null,{}]})");
    EXPECT_EQ(Write(doc), R"({"a":null,"b":{"c":null,"d":1},"e":[null,{"f":null}]})");
}

TEST(Json, IndentedOutputUsesTwoSpaces) {
    const auto doc = Parse(R"({"a":1,"b":[true]})").Value();
    EXPECT_EQ(Write(doc, Format::Indented), "{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}");
}

TEST(Json, InvalidUtf8IsReplacedOnWrite) {
    Ordered doc = Ordered::object();
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    doc["s"] = std::string("a\xff"
                           "b");
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8, and its neighbours are kept.
    EXPECT_EQ(Write(doc), "{\"s\":\"a\xef\xbf\xbd"
                          "b\"}");
}
