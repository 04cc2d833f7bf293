/*
 * Checks the encryption of cached text against fixed expected results and against damaged input.
 * Text is padded to whole 16-byte blocks, enciphered with a key derived from password and salt,
 * and written as Base64; decryption goes the same way back and throws CryptoError where a step
 * does not fit. Most tests call the internal functions with explicit parameters, while the last
 * ones go through the public tool, which takes its parameters from the current settings.
 */
#include "framework/Tools/CryptoTool.h"
#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoToolInternal.h"

#include "engine/Io/Settings.h"

#include <gtest/gtest.h>

using namespace VxCore::Tools;

namespace {

// The shipped cache values; the expected texts below were produced with
// Python's hashlib and the openssl command line, not with this code.
const CipherParameters Shipped{"qtrnw@pv_47", "movkedu215673b94", "5162tw97bex28pmd"};

struct Golden {
    const char* plain;
    const char* cipher;
};

class CryptoGolden : public ::testing::TestWithParam<Golden> {};

// Files already stored depend on this exact output, so a change that still decrypts its own texts
// but fails here makes the old ones unreadable.
TEST_P(CryptoGolden, EnciphersToTheStoredFormatAndBack) {
    const auto& g = GetParam();
    EXPECT_EQ(CryptoToolInternal::Encrypt(g.plain, Shipped), g.cipher);
    EXPECT_EQ(CryptoToolInternal::Decrypt(g.cipher, Shipped), g.plain);
}

INSTANTIATE_TEST_SUITE_P(Texts, CryptoGolden,
                         ::testing::Values(Golden{"", "9WoSfgDPUpmR5xnAmBUkPA=="},
                                           Golden{"Hello, world", "NJfEoDdU+NgOlxUIqjQ/oA=="},
                                           Golden{"Привет, мир",
                                                  "jPvDvZSt2XleroGWSeroczBs133dcCHpWdDTS20aTMk="}));

TEST(CryptoToolInternal, KeyIsTwoIterationSha1ExtendedByNumberedBlock) {
    // A SHA-1 digest has 20 bytes and the key has 32, so one digest cannot fill it; comparing the
    // whole key covers the extension as well.
    const auto key = CryptoToolInternal::DeriveKey(Shipped.password, Shipped.salt);
    static constexpr std::uint8_t expected[32] = {
        0x4f, 0x58, 0xda, 0x00, 0x59, 0x6c, 0x8c, 0x4a, 0xc3, 0xaf, 0x0f, 0x9c, 0xcb, 0x54, 0xf6, 0xa0,
        0x74, 0xaa, 0xd4, 0x7f, 0x83, 0x0a, 0xa9, 0x39, 0xbd, 0xaa, 0x2c, 0x17, 0x58, 0xca, 0xe1, 0xe6};
    EXPECT_TRUE(std::equal(key.begin(), key.end(), expected));
}

TEST(CryptoToolInternal, OutputLengthIsWholeBlocksPlusOne) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string plain(n, 'x');
        const auto bytes = CryptoToolInternal::FromBase64(CryptoToolInternal::Encrypt(plain, Shipped));
        // A text that already fills its blocks gets a whole block of padding: 15 bytes give 16, 16
        // give 32 and an empty text gives 16. Decryption relies on there being padding to remove.
        EXPECT_EQ(bytes.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(CryptoToolInternal::Decrypt(CryptoToolInternal::Encrypt(plain, Shipped), Shipped), plain);
    }
}

TEST(CryptoToolInternal, AnotherPasswordFailsInsteadOfGivingGarbage) {
    CipherParameters other = Shipped;
    other.password = "another-pass";
    int failures = 0;
    for (int i = 0; i < 50; ++i) {
        const auto cipher = CryptoToolInternal::Encrypt("{\"level\": " + std::to_string(i) + "}", Shipped);
        try {
            CryptoToolInternal::Decrypt(cipher, other);
        } catch (const CryptoError&) {
            ++failures;
        }
    }
    // A wrong key passes the padding check by chance about once in 256 tries.
    EXPECT_GE(failures, 48);
}

TEST(CryptoToolInternal, RefusesMalformedInput) {
    // These 27 characters are padded to 32 bytes, which make 44 Base64 characters ending in one
    // padding sign. Cutting the last four leaves 30 bytes, which is valid Base64 but not whole
    // blocks.
    const std::string good = CryptoToolInternal::Encrypt("some text that spans blocks", Shipped);
    const std::vector<std::string> bad = {
        "",                                       // nothing to decipher
        good.substr(0, good.size() - 4),          // truncated: not a whole block
        good.substr(0, good.size() - 1),          // truncated Base64
        "AAAAAAAAAAAAAAAAAAAAAAAA",               // 18 bytes
        std::string(good).replace(3, 1, "*"),     // outside the alphabet
        "=AAA" + good.substr(4),                  // padding in the middle
        std::string(good).replace(9, 1, "="),     // padding inside a later group
        good.substr(0, good.size() - 4) + "A===", // three padding characters
        good + "\nAAAA\n",                        // a line after the end
    };
    for (const auto& text : bad)
        EXPECT_THROW(CryptoToolInternal::Decrypt(text, Shipped), CryptoError) << text;
}

// Files written by an editor or a line-wrapping encoder end in a newline or wrap the text.
TEST(CryptoToolInternal, LineBreaksAndSurroundingSpaceAreNoDamage) {
    const std::string plain = "some text that spans blocks, Привет";
    const std::string good = CryptoToolInternal::Encrypt(plain, Shipped);
    std::string wrapped;
    // The 41 UTF-8 bytes become 48 with padding and then 64 characters, so this makes four lines
    // of 16. The last line ends in a break too.
    for (std::size_t i = 0; i < good.size(); i += 16)
        wrapped += good.substr(i, 16) + "\r\n";
    for (const auto& text : {good + "\n", good + "\r\n", " \t" + good + " \n\n", wrapped})
        EXPECT_EQ(CryptoToolInternal::Decrypt(text, Shipped), plain) << text;
}

TEST(CryptoToolInternal, RefusesAVectorThatIsNotOneBlock) {
    CipherParameters shortVector = Shipped;
    shortVector.vector = "short";
    EXPECT_THROW(CryptoToolInternal::Encrypt("x", shortVector), CryptoError);
}

TEST(CryptoToolInternal, Base64RoundTripsEveryTailLength) {
    // Lengths 0 to 6 meet each remainder of a division by three, and with it no, one or two
    // padding signs, at least twice.
    for (std::size_t n = 0; n < 7; ++n) {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < n; ++i)
            bytes.push_back(static_cast<std::uint8_t>(250 - 37 * i));
        const auto text = CryptoToolInternal::ToBase64(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(CryptoToolInternal::FromBase64(text), bytes) << text;
    }
}

TEST(CryptoTool, UsesTheConfiguredParameters) {
    // Adds quotes but escapes nothing, so it suits only values without quotes or backslashes.
    const auto quoted = [](const std::string& value) { return '"' + value + '"'; };
    Engine::Settings::SetCurrent(Engine::Settings()
                                     .With("cache_password", quoted(Shipped.password))
                                     .With("cache_salt", quoted(Shipped.salt))
                                     .With("cache_iv", quoted(Shipped.vector)));
    EXPECT_EQ(CryptoTool::Encrypt("Hello, world"), "NJfEoDdU+NgOlxUIqjQ/oA==");
    EXPECT_EQ(CryptoTool::Decrypt("NJfEoDdU+NgOlxUIqjQ/oA=="), "Hello, world");
    Engine::Settings::SetCurrent({});
}

} // namespace

namespace {

TEST(CryptoTool, ReadsItsValuesFromTheSettingsByDefault) {
    Engine::Settings::SetCurrent(Engine::Settings::FromText(
        R"({"cache_password": "qtrnw@pv_47", "cache_salt": "movkedu215673b94", "cache_iv": "5162tw97bex28pmd"})",
        "test"));
    EXPECT_EQ(CryptoTool::Encrypt("Hello, world"), "NJfEoDdU+NgOlxUIqjQ/oA==");
    // Only the password is set now; the missing salt and vector must cause an error and not be
    // replaced by values from the earlier settings.
    Engine::Settings::SetCurrent(Engine::Settings::FromText(R"({"cache_password": "x"})", "test"));
    EXPECT_THROW(CryptoTool::Encrypt("Hello, world"), CryptoError);
    Engine::Settings::SetCurrent({});
}

} // namespace
