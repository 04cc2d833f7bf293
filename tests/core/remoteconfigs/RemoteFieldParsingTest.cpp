/*
 * Feeds text to the remote config field types and checks which texts they accept and what value
 * comes out. Parse turns a field's TryParse into an optional, and the Case tables pair a text with
 * the expected value, or with nullopt where the text must be refused. The last tests go the other
 * way, from a value through ToJson, and partly back through Parse. Each test builds its own
 * fields, so no state passes between them.
 */
#include "core/RemoteConfigs/Attributes/Firebase/RemoteBoolField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteEnumField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntListField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteJSONField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteStringField.h"

#include <gtest/gtest.h>

using namespace Modules::Core::Scripts::RemoteConfigs;
using namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase;

namespace {

enum class Position { Top = 1, Bottom = 2 };

struct Reward {
    int count = 0;
    std::string kind;
};
// at throws when a member is missing and get_to throws when a string stands where the int belongs.
// The refused texts of the RemoteJSONField test depend on both.
void from_json(const nlohmann::json& j, Reward& r) {
    j.at("count").get_to(r.count);
    j.at("kind").get_to(r.kind);
}
void to_json(nlohmann::json& j, const Reward& r) { j = {{"count", r.count}, {"kind", r.kind}}; }

// The any_cast needs the exact type T and throws on another, so a field that stores, say, a double
// where a float is expected fails the test instead of being converted.
template <typename T> std::optional<T> Parse(const Attributes::RemoteField& field, std::string_view text) {
    std::any value;
    if (!field.TryParse(text, value)) return std::nullopt;
    return std::any_cast<T>(value);
}

// An empty optional means refusal, which keeps it apart from accepted values that look empty, such
// as "" or an empty list.
template <typename T> struct Case {
    const char* text;
    std::optional<T> expected;
};

TEST(RemoteBoolField, AcceptsOnlyTrueAndFalseWords) {
    const RemoteBoolField field("flag");
    // Letter case and surrounding blanks don't matter, but the whole word must match: "truex" is
    // refused, and so are the numbers 1 and 0.
    const Case<bool> cases[] = {{"true", true},     {"FALSE", false},      {" True\t", true},
                                {"fAlSe", false},   {"1", std::nullopt},   {"0", std::nullopt},
                                {"", std::nullopt}, {"yes", std::nullopt}, {"truex", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<bool>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteIntField, AcceptsSignedDecimal32BitIntegers) {
    const RemoteIntField field("n");
    // The smallest int is written as -2147483647 - 1 because 2147483648 doesn't fit an int before
    // the minus is applied. The text "2147483648" is one past the maximum and must be refused, not
    // wrapped.
    const Case<int> cases[] = {{"42", 42},
                               {" -7 ", -7},
                               {"+5", 5},
                               {"2147483647", 2147483647},
                               {"-2147483648", -2147483647 - 1},
                               {"2147483648", std::nullopt},
                               {"1.5", std::nullopt},
                               {"1,000", std::nullopt},
                               {"0x10", std::nullopt},
                               {"", std::nullopt},
                               {"-", std::nullopt},
                               {"+-1", std::nullopt},
                               {"12abc", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<int>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteFloatField, AcceptsInvariantNotationWithSeparatorsAndExponent) {
    const RemoteFloatField field("f");
    // Commas are dropped wherever they follow a digit, not just between groups of three: "1,5e1"
    // reads as 15e1, which is 150. A leading comma is refused, and so is "1e999", which overflows
    // a float, rather than becoming infinity.
    const Case<float> cases[] = {{"1.5", 1.5f},
                                 {"1,000.25", 1000.25f},
                                 {"1,234,567", 1234567.f},
                                 {"2.5e3", 2500.f},
                                 {"-1E-2", -0.01f},
                                 {" +60 ", 60.f},
                                 {".5", 0.5f},
                                 {"7.", 7.f},
                                 {"1,5e1", 150.f},
                                 {"1.5.2", std::nullopt},
                                 {",5", std::nullopt},
                                 {"1e", std::nullopt},
                                 {"e5", std::nullopt},
                                 {"1,5 0", std::nullopt},
                                 {"abc", std::nullopt},
                                 {"", std::nullopt},
                                 {"1e999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<float>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteEnumField, AcceptsExactNameOrMemberNumber) {
    const RemoteEnumField field(
        "pos", EnumType::Of<Position>({{"Top", Position::Top}, {"Bottom", Position::Bottom}}));
    // A number counts only if a listed member has it, so 0 and 3 are refused on either side of 1
    // and 2. Names are case-sensitive, unlike the words of the bool field.
    const Case<Position> cases[] = {
        {"Bottom", Position::Bottom}, {"Top", Position::Top}, {"2", Position::Bottom}, {"1", Position::Top},
        {"bottom", std::nullopt},     {"0", std::nullopt},    {"3", std::nullopt},     {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<Position>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteStringField, StripsSurroundingQuotesAndRefusesEmptyText) {
    const RemoteStringField field("s");
    // Every quote at either end goes, not just one pair: three in front and two behind leave x"y,
    // with the inner quote kept. Two quotes alone give an accepted empty string, while text with
    // no characters is refused. Blanks are kept.
    const Case<std::string> cases[] = {
        {"plain", "plain"}, {"\"quoted\"", "quoted"}, {"\"\"\"x\"y\"\"", "x\"y"},
        {"\"\"", ""},       {" a ", " a "},           {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<std::string>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteIntListField, AcceptsJsonArraysOfIntegersOnly) {
    const RemoteIntListField field("list");
    using List = std::vector<int>;
    // 4294967296 is 2^32, which would turn into 0 if it were narrowed to 32 bits without a range
    // check. An empty array is a valid list, but null is not.
    const Case<List> cases[] = {
        {"[30,60,90]", List{30, 60, 90}}, {" [ ] ", List{}},         {"null", std::nullopt},
        {"[1.5]", std::nullopt},          {"[\"1\"]", std::nullopt}, {"[4294967296]", std::nullopt},
        {"30,60", std::nullopt},          {"{}", std::nullopt},      {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse<List>(field, c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteJSONField, ReadsObjectsAndAcceptsNullAsNoObject) {
    const RemoteJSONField<Reward> field("reward");
    // The outer optional says whether the text was accepted, the inner one whether it held an
    // object. For "null" the outer is set and the inner is empty.
    const auto parsed = Parse<std::optional<Reward>>(field, R"({"count": 3, "kind": "hint"})");
    ASSERT_TRUE(parsed && *parsed);
    EXPECT_EQ((*parsed)->count, 3);
    EXPECT_EQ((*parsed)->kind, "hint");

    const auto null = Parse<std::optional<Reward>>(field, "null");
    ASSERT_TRUE(null);
    EXPECT_FALSE(*null);

    // In order: no text, blanks, a member of the wrong type, a missing member, and JSON that
    // breaks off.
    for (const char* refused : {"", "   ", "{\"count\": \"x\", \"kind\": \"hint\"}", "{\"count\": 1}", "[1"})
        EXPECT_FALSE(Parse<std::optional<Reward>>(field, refused)) << '"' << refused << '"';
}

TEST(RemoteFields, JsonTextOfAValueParsesBackToIt) {
    const RemoteFloatField f("f");
    const RemoteStringField s("s");
    const RemoteEnumField e("e",
                            EnumType::Of<Position>({{"Top", Position::Top}, {"Bottom", Position::Bottom}}));
    const RemoteIntListField l("l");
    // A whole float keeps its decimal part, so the text still reads as a float.
    EXPECT_EQ(f.ToJson(60.f), "60.0");
    EXPECT_EQ(Parse<float>(f, f.ToJson(0.1f)), 0.1f);
    EXPECT_EQ(s.ToJson(std::string("a\"b")), R"("a\"b")");
    // ToJson puts quotes around the text and parsing strips them again, which is what closes the
    // round trip.
    EXPECT_EQ(Parse<std::string>(s, s.ToJson(std::string("text"))), "text");
    EXPECT_EQ(e.ToJson(Position::Bottom), "2");
    EXPECT_EQ(l.ToJson(std::vector<int>{1, 2}), "[1,2]");
}

} // namespace

namespace {
TEST(RemoteStringField, TextThatIsNotUtf8StillHasAJsonForm) {
    const RemoteStringField field("s");
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one: "\xffb" would be a single escape.
    const std::string broken = "a\xff"
                               "b";
    const auto json = field.ToJson(broken);
    EXPECT_EQ(json, "\"a\xEF\xBF\xBD"
                    "b\"");
    // Acceptance is all that can be checked here: the bad byte has become U+FFFD (EF BF BD), so
    // the original text can't come back.
    EXPECT_TRUE(Parse<std::string>(field, json));
}
} // namespace
