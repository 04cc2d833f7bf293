/*
 * Pins the two name checks: codes and ids of letters, digits, underscores and hyphens pass up to
 * 64 characters, while versions may also hold dots after the first character.
 */
#include "framework/DataManager/ContentName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VxCore::ContentName;

TEST(ContentName, AcceptsCodesAndIds) {
    for (const char* name : {"en", "RU", "pt_BR", "cat-1", "a", "0123456789"})
        EXPECT_TRUE(ContentName::IsSafe(name));
    EXPECT_TRUE(ContentName::IsSafe(std::string(64, 'x')));
}

TEST(ContentName, RefusesAnythingThatCouldShapeAPathOrAddress) {
    for (const char* name : {"", "..", "../en", "en/../../x", "a.b", "a b", "en?x=1", "a%2f", "é", "C:\\x"})
        EXPECT_FALSE(ContentName::IsSafe(name)) << name;
    EXPECT_FALSE(ContentName::IsSafe(std::string(65, 'x')));
    // The explicit length keeps the zero byte and the x behind it; without it the string would end
    // at "en", which is accepted.
    EXPECT_FALSE(ContentName::IsSafe(std::string("en\0x", 4)));
}

} // namespace

namespace {

TEST(ContentName, VersionsMayHoldDotsButNeverStartWithOne) {
    for (const char* v : {"1.0", "2", "1.0.3-beta"})
        EXPECT_TRUE(VxCore::ContentName::IsSafeVersion(v)) << v;
    for (const char* v : {"", ".", "..", "../1", "1/0", ".hidden"})
        EXPECT_FALSE(VxCore::ContentName::IsSafeVersion(v)) << v;
}

} // namespace
