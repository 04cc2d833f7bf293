/*
 * Checks how a support mail link is built: text is percent-encoded byte by byte, and the subject
 * and body go into a mailto link that leaves the recipient as given.
 */
#include "framework/Windows/Menu/SupportMail.h"

#include <gtest/gtest.h>

using namespace VxCore::Windows;

namespace {

TEST(SupportMailTest, KeepsUnreservedCharactersAndEncodesEveryOtherUtf8Byte) {
    EXPECT_EQ(SupportMail::PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(SupportMail::PercentEncode("a b\nc&d=e?f#g+h%"), "a%20b%0Ac%26d%3De%3Ff%23g%2Bh%25");
    EXPECT_EQ(SupportMail::PercentEncode("\xD0\x96\xE2\x80\x94"), "%D0%96%E2%80%94"); // Ж—
}

#ifdef __linux__
TEST(SupportMailTest, TheRunningSystemIsNamed) { EXPECT_EQ(SupportMail::OperatingSystemName(), "Linux"); }
#endif

TEST(SupportMailTest, BodyListsSystemUserAndVersionUnderTheDoNotDeleteLine) {
    // The system name depends on the machine running the test, so the expected link is assembled
    // around whatever name is reported here.
    const std::string os = SupportMail::PercentEncode(SupportMail::OperatingSystemName());
    EXPECT_EQ(
        SupportMail::Url("help@127.0.0.1", "Quadrix Words", "u-42", "1.0.3"),
        "mailto:help@127.0.0.1?subject=Quadrix%20Words&body=%0A%0A%E2%80%94-%20Do%20not%20delete%20%E2%80%94-"
        "%0AOS%3A%20" +
            os + "%0AUser%20ID%3A%20u-42%0AApp%20Version%3A%201.0.3%0A");
}

} // namespace
