/*
 * Tests the JSON settings reader: typed getters with defaults, errors that name their source, the
 * size limit, the shipped settings file and the shared current instance. Text and files both yield
 * a Settings object, and bad input throws SettingsError. The getters do not throw on a missing
 * key, so the tests use Has where presence itself matters.
 */
#include "engine/Io/Settings.h"

#include "engine/Io/Files.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Engine::Settings;
using Engine::SettingsError;

TEST(Settings, TypedGettersFallBackOnMissingOrOtherType) {
    const auto s = Settings::FromText(R"({"name":"Q","n":3,"on":true,"x":2.5,"nothing":null})", "inline");
    EXPECT_EQ(s.String("name"), "Q");
    EXPECT_EQ(s.String("n", "def"), "def");
    EXPECT_EQ(s.Int("n"), 3);
    EXPECT_EQ(s.Int("name", -1), -1);
    EXPECT_TRUE(s.Bool("on"));
    EXPECT_TRUE(s.Bool("missing", true));
    // The number 3 is not converted to true; another type gives the default, just as a missing key
    // does.
    EXPECT_FALSE(s.Bool("n"));
    EXPECT_EQ(s.Double("x"), 2.5);
    // A null entry counts as present.
    EXPECT_TRUE(s.Has("nothing"));
    EXPECT_FALSE(s.Has("missing"));
}

TEST(Settings, ParseErrorNamesFileLineAndColumn) {
    TempDir dir;
    const auto file = dir / "broken.json";
    ASSERT_TRUE(Engine::Files::WriteText(file, "{\n  \"a\": 1,\n  \"b\": ,\n}"));
    try {
        Settings::FromFile(file);
        FAIL() << "broken settings accepted";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + ":3:8:"), std::string::npos) << e.what();
    }
}

TEST(Settings, MissingFileAndNonObjectAreErrors) {
    EXPECT_THROW(Settings::FromFile("/nonexistent/settings.json"), SettingsError);
    // Valid JSON is not enough; the top level has to be an object.
    EXPECT_THROW(Settings::FromText("[1,2]", "array.json"), SettingsError);
}

// An endless device or a huge file is refused with a message naming it, not read until memory runs out.
TEST(Settings, OversizedOrEndlessFileIsAClearError) {
    TempDir dir;
    const auto huge = dir / "huge.json";
    // The text is well-formed and nine bytes over the limit, so only its size can be the reason
    // for refusal.
    ASSERT_TRUE(
        Engine::Files::WriteText(huge, "{\"a\": \"" + std::string(Settings::MaxFileBytes, 'x') + "\"}"));
    // The device has no end and no useful size to ask for, so the limit must hold while reading.
    for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), huge}) {
        try {
            Settings::FromFile(file);
            FAIL() << file << " accepted";
        } catch (const SettingsError& e) {
            EXPECT_EQ(std::string(e.what()), "settings file " + file.string() +
                                                 ": cannot be read (larger than " +
                                                 std::to_string(Settings::MaxFileBytes) + " bytes)");
        }
    }
}

// Every address the shipped settings carry stays on this machine.
TEST(Settings, ShippedFileHasEveryKeyAndOnlyLoopbackAddresses) {
    const auto s =
        Settings::FromFile(std::filesystem::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json");
    // Getters would hide a missing key behind a default, so presence is checked by itself.
    for (const char* key :
         {"product_name", "version", "bundle_id", "content_server_url", "remote_config_url",
          "analytics_endpoint", "ping_host", "probe_url", "support_email", "terms_url", "privacy_url",
          "cache_password", "cache_salt", "cache_iv", "ads_max_sdk_key", "ads_interstitial_unit_id_android",
          "ads_rewarded_unit_id_android", "development"})
        EXPECT_TRUE(s.Has(key)) << key;
    EXPECT_EQ(s.String("product_name"), "Quadrix");
    EXPECT_EQ(s.String("version"), "1.0");
    // Only the lengths of these three are fixed here, not their contents.
    EXPECT_EQ(s.String("cache_password").size(), 11u);
    EXPECT_EQ(s.String("cache_salt").size(), 16u);
    EXPECT_EQ(s.String("cache_iv").size(), 16u);
    // The default of true makes a missing or non-boolean entry fail as well.
    EXPECT_FALSE(s.Bool("development", true));
    for (const char* key : {"content_server_url", "remote_config_url", "analytics_endpoint", "probe_url",
                            "terms_url", "privacy_url"}) {
        const auto url = s.String(key);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; a missing address reads as empty and fails.
        EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << key << " = " << url;
    }
    EXPECT_EQ(s.String("ping_host"), "127.0.0.1");
}

TEST(Settings, CurrentIsEmptyUntilSet) {
    Settings::SetCurrent(Settings());
    EXPECT_EQ(Settings::Current().String("product_name", "none"), "none");
    Settings::SetCurrent(Settings::FromText(R"({"product_name":"Quadrix"})", "inline"));
    EXPECT_EQ(Settings::Current().String("product_name"), "Quadrix");
    // The current settings are shared by the whole process, so they are emptied again for
    // whichever test runs next.
    Settings::SetCurrent(Settings());
}
