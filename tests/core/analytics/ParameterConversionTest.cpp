/*
 * Runs sample analytics values through the Text, Typed and Raw conversions, parses the JSON they
 * return and compares it with the form each service expects. The fixture does this under a German
 * locale, so a number formatted with that locale would show a comma. A separate test checks how an
 * event prints itself, which value a repeated name keeps and that copies share their parameters.
 */
#include "core/Analytics/Backends/ParameterConversion.h"
#include "core/Platform/Analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>

using namespace Ostrel::Core::Platform::Analytics;
using CustomPlugins::AdsAndAnalytics::Ads::Scripts::ParameterConversion;
using Json = nlohmann::ordered_json;

namespace {

struct Case {
    const char* what;
    AnalyticsValue value;
    Json text;  // the attribution and game-analytics services
    Json typed; // the cloud analytics service
    Json raw;   // the social and in-house services
};

// A decimal comma locale must not leak into the texts.
class ParameterConversionTest : public ::testing::Test {
protected:
    // The locale belongs to the whole process, so TearDown has to put "C" back for later tests.
    void SetUp() override { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ParameterConversionTest, EachValueTypeInEachServicesForm) {
    // Typed keeps signed and floating numbers but turns unsigned, bool and null into text; Raw
    // keeps them all as they are. The float 0.1f must come out as 0.1, not as the 0.10000000149
    // that plain widening to double gives.
    const Case cases[] = {
        {"int", std::int32_t{-7}, "-7", -7, -7},
        {"long", std::int64_t{5000000000}, "5000000000", 5000000000LL, 5000000000LL},
        {"unsigned", std::uint32_t{4000000000u}, "4000000000", "4000000000", 4000000000u},
        {"double", 0.25, "0.25", 0.25, 0.25},
        {"float", 0.1f, "0.1", 0.1, 0.1},
        {"decimal", Decimal{0.0123}, "0.0123", 0.0123, 0.0123},
        {"true", true, "True", "True", true},
        {"false", false, "False", "False", false},
        {"text", std::string("en_0001"), "en_0001", "en_0001", "en_0001"},
        {"null", std::monostate{}, "NULL", "NULL", nullptr},
    };
    for (const auto& c : cases) {
        const AnalyticsParameters parameters{{"p", c.value}};
        EXPECT_EQ(Json::parse(ParameterConversion::Text(parameters))["p"], c.text) << c.what;
        EXPECT_EQ(Json::parse(ParameterConversion::Typed(parameters))["p"], c.typed) << c.what;
        EXPECT_EQ(Json::parse(ParameterConversion::Raw(parameters))["p"], c.raw) << c.what;
    }
}

TEST_F(ParameterConversionTest, KeepsTheMapOrder) {
    const AnalyticsParameters parameters{{"z", 1}, {"a", 2}, {"m", 3}};
    // Compared as raw text, which also fixes the order: z, a, m as inserted, not sorted.
    EXPECT_EQ(ParameterConversion::Text(parameters), R"({"z":"1","a":"2","m":"3"})");
    // Names and texts are escaped.
    const AnalyticsParameters odd{{"q\"", std::string("a\\b\n")}};
    EXPECT_EQ(Json::parse(ParameterConversion::Raw(odd))["q\""], "a\\b\n");
}

TEST(AnalyticsEventTest, TextFormAndARepeatedNameKeepsTheFirstValue) {
    AnalyticsEvent event("game_start_level");
    EXPECT_EQ(event.ToString(), "game_start_level ()");
    // The second level_number is dropped, so 3 stays and 9 does not show.
    event.AddParameter("level_number", 3).AddParameter("online", true).AddParameter("level_number", 9);
    EXPECT_EQ(event.ToString(), R"(game_start_level ("level_number": "3", "online": "True"))");
    // Taken before "late" is added, yet it counts three: level_number, online and late.
    const AnalyticsEvent copy = event;
    event.AddParameter("late", std::string("x"));
    EXPECT_EQ(copy.Parameters().size(), 3u); // copies share the map
}

} // namespace
