/*
 * Checks the two JSON forms of a translation table: the stored one, with data and timestamp, and
 * the server's plain map of keys to texts.
 */
#include "framework/Localization/LocalizationData.h"

#include <gtest/gtest.h>

namespace {

using VxCore::Localization::LocalizationData;

TEST(LocalizationData, RoundTripsThroughItsStoredForm) {
    // The timestamp is too large for 32 bits, so this also shows that it is not cut short.
    const LocalizationData data({{"play", "Играть"}, {"level", "Level {0}"}}, 1718000000123);
    const auto back = LocalizationData::FromJson(data.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Data, data.Data);
    EXPECT_EQ(back->Timestamp, 1718000000123);
}

TEST(LocalizationData, ReadsTheServersPlainTable) {
    const auto table = LocalizationData::ParseTable(R"({"play": "Play", "home": "Home"})");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("home"), "Home");
}

TEST(LocalizationData, RefusesMalformedTexts) {
    // One wrong member or value refuses the whole text; nothing is read in part.
    for (const char* text : {"", "garbage", "[]", R"({"timestamp": 1})", R"({"data": [], "timestamp": 1})",
                             R"({"data": {"a": 1}, "timestamp": 1})", R"({"data": {}, "timestamp": "x"})"})
        EXPECT_FALSE(LocalizationData::FromJson(text)) << text;
    for (const char* text : {"", "{", "[1]", R"({"a": null})"})
        EXPECT_FALSE(LocalizationData::ParseTable(text)) << text;
}

} // namespace
