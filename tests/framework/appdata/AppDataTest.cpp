/*
 * Checks saved values against a real preferences file in a temporary directory, both through the
 * typed static accessors and through the raw keys beneath them. The fixture makes its store the
 * process-wide current one, so the accessors and the tests' own pointer look at the same data.
 * Closing and reopening the store over the same file shows which setters flush by themselves. The
 * tests at the end need no store: they run tables through the date and gift text parsers and look
 * at two plain statics.
 */
#include "framework/AppData/AppData.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/LocalDateTime.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using VxCore::AppData;
using Keys = VxCore::AppData::AppDataKeys;
using VxCore::GiftStageData;

namespace {

class AppDataTest : public ::testing::Test {
protected:
    // Declared before dir, whose initialiser reads it.
    TempDir temp;
    std::filesystem::path dir = temp.Path();
    std::unique_ptr<Engine::Prefs> store;

    void SetUp() override { Open(); }
    void TearDown() override {
        // The global pointer is cleared first, so that it never refers to a destroyed store.
        Engine::Prefs::SetCurrent(nullptr);
        store.reset();
    }
    // Serves the first opening and every reopening: the path stays the same, so a new store finds
    // what the previous one left on disk.
    void Open() {
        store = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        Engine::Prefs::SetCurrent(store.get());
    }
    // As a crash would: whatever was not flushed is gone.
    void ReopenWithoutFlush() {
        Engine::Prefs::SetCurrent(nullptr);
        // The old store is destroyed before Open builds the next one. Assignment alone would
        // construct the new store while the old one still held the file.
        store.reset();
        Open();
    }
};

TEST_F(AppDataTest, FreshStoreReadsTheAbsentValues) {
    EXPECT_EQ(AppData::SessionIndex(), 0);
    EXPECT_EQ(AppData::TotalLevelIndex(), 0);
    EXPECT_TRUE(AppData::Vibration());
    EXPECT_FALSE(AppData::TutorFinished());
    EXPECT_EQ(AppData::Hints(), std::nullopt);
    EXPECT_EQ(AppData::CurrentLevelId(), "");
    EXPECT_EQ(AppData::CurrentLevelProgress(), "");
    EXPECT_EQ(AppData::ContentLanguage(), "");
    EXPECT_EQ(AppData::UserId(), "");
    EXPECT_EQ(AppData::AppLanguage(), "");
    EXPECT_EQ(AppData::MaxLevelSentDayX(), 0);
    EXPECT_TRUE(AppData::LangLevelIndices().empty());
    EXPECT_EQ(AppData::GiftStageData(), GiftStageData{});
    // InstallDateTime is left out of the reads above because its first read does create a key.
    EXPECT_TRUE(store->AllKeys().empty()) << "reading must not create keys";
}

TEST_F(AppDataTest, ValuesUseTheirShortKeysAndStoredForms) {
    AppData::SetSessionIndex(3);
    AppData::SetTutorFinished(true);
    AppData::SetVibration(false);
    AppData::SetUserId("u-1");
    AppData::SetGiftStageData({4, 9, 0, 5, true});
    AppData::SetLangLevelIndices({{"en", 12}, {"ru", 3}});
    EXPECT_EQ(store->GetInt("si"), 3);
    EXPECT_EQ(store->GetInt("tuf"), 1);
    // The default of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(store->GetInt("vib", 7), 0);
    EXPECT_EQ(store->GetString("uid"), "u-1");
    EXPECT_EQ(store->GetString("gpr"), "4;9;0;5;1");
    EXPECT_EQ(store->GetString("lli"), R"({"en":12,"ru":3})");
    EXPECT_EQ(AppData::LangLevelIndices(), (std::map<std::string, int>{{"en", 12}, {"ru", 3}}));
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{4, 9, 0, 5, true}));
}

TEST_F(AppDataTest, HintsAbsentStayAbsentAndZeroIsAStock) {
    const auto hints = AppData::Hints();
    // With no stock the sum is skipped and nullopt goes in, so the stock does not turn into 0 + 3.
    AppData::SetHints(hints ? std::optional(*hints + 3) : std::nullopt);
    EXPECT_EQ(AppData::Hints(), std::nullopt);
    EXPECT_FALSE(store->HasKey(Keys::Hints));

    AppData::SetHints(0);
    EXPECT_EQ(AppData::Hints(), 0);
    AppData::SetHints(std::nullopt);
    EXPECT_EQ(AppData::Hints(), 0) << "writing no value leaves the stock alone";
}

TEST_F(AppDataTest, NullRemovesTheKeyAndReadsAsEmpty) {
    // The braced list needs one common tuple type, so a setter or getter with another signature
    // can't be added here.
    for (auto [set, get, key] :
         {std::tuple{&AppData::SetCurrentLevelProgress, &AppData::CurrentLevelProgress,
                     Keys::CurrentLevelProgress},
          std::tuple{&AppData::SetContentLanguage, &AppData::ContentLanguage, Keys::ContentLanguage},
          std::tuple{&AppData::SetAppLanguage, &AppData::AppLanguage, Keys::AppLanguage},
          std::tuple{&AppData::SetUserId, &AppData::UserId, Keys::UserId},
          std::tuple{&AppData::SetCurrentLevelId, &AppData::CurrentLevelId, Keys::CurrentLevelId}}) {
        set("value");
        EXPECT_EQ(get(), "value") << key;
        set(std::nullopt);
        // The getter alone would not prove the removal, since a stored empty text could read as ""
        // too.
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(get(), "") << key;
    }
}

TEST_F(AppDataTest, FlushedWritesSurviveACrashAndUnflushedOnesDoNot) {
    AppData::SetTotalLevelIndex(7);
    AppData::SetHints(4);
    AppData::SetCurrentLevelId("lvl");
    // Set last, so that no flushing setter after it can carry the indices to disk.
    AppData::SetLangLevelIndices({{"en", 2}});
    ReopenWithoutFlush();
    EXPECT_EQ(AppData::TotalLevelIndex(), 7);
    EXPECT_EQ(AppData::Hints(), 4);
    EXPECT_EQ(AppData::CurrentLevelId(), "lvl");
    EXPECT_TRUE(AppData::LangLevelIndices().empty()) << "level indices are written without a flush";

    AppData::SetContentLanguage("en");
    AppData::SetContentLanguage(std::nullopt); // removal without a flush
    ReopenWithoutFlush();
    EXPECT_EQ(AppData::ContentLanguage(), "en");
}

TEST_F(AppDataTest, LangLevelIndicesGarbageReadsAsEmptyMap) {
    // Well-formed JSON of the wrong shape is refused like broken text, and so are fractions and
    // numbers beyond the range of int. One bad value empties the whole map: {"en":1,"ru":true}
    // does not keep en.
    for (const char* text : {"not json", "", "null", "[1,2]", "{\"en\":\"12\"}", "{\"en\":1.5}",
                             "{\"en\":1,\"ru\":true}", "{\"en\":99999999999}", "{\"en\":3", "42"}) {
        store->SetString(Keys::LangLevelIndices, text);
        EXPECT_TRUE(AppData::LangLevelIndices().empty()) << text;
    }
    // Garbage under the key does not stand in the way of the next write.
    AppData::SetLangLevelIndices({{"de", 1}});
    EXPECT_EQ(AppData::LangLevelIndices(), (std::map<std::string, int>{{"de", 1}}));
}

// Writes past the typed setters to give keys a value of the wrong type. Nothing is converted:
// Vibration holding the text "0" reads as true, its value for a missing key, and not as false.
TEST_F(AppDataTest, ValueOfTheOtherTypeReadsAsAbsent) {
    store->SetString(Keys::Hints, "5");
    store->SetString(Keys::SessionIndex, "9");
    store->SetString(Keys::Vibration, "0");
    store->SetInt(Keys::UserId, 12);
    store->SetInt(Keys::GiftStageData, 1);
    EXPECT_EQ(AppData::Hints(), std::nullopt);
    EXPECT_EQ(AppData::SessionIndex(), 0);
    EXPECT_TRUE(AppData::Vibration());
    EXPECT_EQ(AppData::UserId(), "");
    EXPECT_EQ(AppData::GiftStageData(), GiftStageData{});
}

TEST_F(AppDataTest, InstallDateTimeIsCreatedOnFirstReadAndKept) {
    // Taken before the first read, which makes it a lower bound for the time that read creates.
    const auto before = VxCore::LocalDateTime::Now();
    const auto first = AppData::InstallDateTime();
    ASSERT_TRUE(store->HasKey(Keys::InstallDateTime));
    EXPECT_EQ(store->GetString(Keys::InstallDateTime), VxCore::LocalDateTime::Format(first));
    EXPECT_LE(before, first);
    // Getting the same time after this shows that the first read also flushed it.
    ReopenWithoutFlush();
    EXPECT_EQ(AppData::InstallDateTime(), first);
}

TEST_F(AppDataTest, UnparsableInstallDateTimeGivesNowAndIsNotRewritten) {
    store->SetString(Keys::InstallDateTime, "yesterday");
    const auto before = VxCore::LocalDateTime::Now();
    // The key exists although its text can't be parsed, so the read falls back to the clock
    // without storing anything.
    EXPECT_GE(AppData::InstallDateTime(), before);
    EXPECT_EQ(store->GetString(Keys::InstallDateTime), "yesterday");
}

TEST(LocalDateTime, ParsesLenientlyAndRefusesImpossibleDates) {
    using namespace std::chrono;
    const local_seconds base = local_days{2024y / 3 / 5};
    // Single digits, a space for the T, missing seconds or time and outer spaces are accepted, and
    // a fraction is dropped. 30 February is refused and does not roll over into March.
    const std::pair<const char*, std::optional<local_seconds>> cases[] = {
        {"2024-03-05T07:08:09", base + 7h + 8min + 9s},
        {"2024-3-5 7:08", base + 7h + 8min},
        {" 2024-03-05 ", base},
        {"2024-03-05T07:08:09.123", base + 7h + 8min + 9s},
        {"2024-02-30T00:00:00", std::nullopt},
        {"2024-03-05T24:00:00", std::nullopt},
        {"2024-03-05X07:08", std::nullopt},
        {"05.03.2024", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(VxCore::LocalDateTime::Parse(text), expected) << text;
    EXPECT_EQ(VxCore::LocalDateTime::Format(base + 7h + 8min + 9s), "2024-03-05T07:08:09");
}

TEST(GiftStageDataText, ParsesFivePartsAndGivesZerosOtherwise) {
    // A last part of 7 counts as true and a sixth part is ignored. Four parts or an empty fifth
    // give all zeros, never a half-filled value.
    const std::pair<const char*, GiftStageData> cases[] = {{"4;9;0;5;0", {4, 9, 0, 5, false}},
                                                           {"9;14;1;2;1", {9, 14, 1, 2, true}},
                                                           {"0;4;0;2;7", {0, 4, 0, 2, true}},
                                                           {"4;9;0;5", {}},
                                                           {"", {}},
                                                           {"a;b;c;d;e", {}},
                                                           {"4;9;0;5;", {}},
                                                           {"4;9;0;5;0;extra", {4, 9, 0, 5, false}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GiftStageData::Parse(text), expected) << text;
    EXPECT_EQ((GiftStageData{99, 104, 0, 5, false}).ToString(), "99;104;0;5;0");
}

// Holds only as long as nothing earlier in the same process has changed these statics.
TEST(AppDataStatics, StartFresh) {
    EXPECT_FALSE(AppData::NoAds);
    EXPECT_EQ(AppData::DevBackgroundColor, Engine::Color(0, 0, 0, 0));
}

} // namespace
