/*
 * Drives the settings window by raising the clicks of named buttons and submitting text to its
 * fields, then reads the outcome from the app data, the fakes, the opened links and the switch
 * knobs. The window object is kept after closing, so some tests close and reopen it to see that it
 * shows fresh values. Knobs take time to move, so frames pass before their position is checked.
 * Static state a test changes, such as engine settings or the background colour, is put back at
 * its end.
 */
#include "engine/Io/Settings.h"
#include "engine/Scene/Input.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/Windows/Menu/SupportMail.h"
#include "services/Cloud/RemoteConfigClient.h"
#include "tests/framework/menu/MenuWindowsTestBase.h"

#include <gmock/gmock.h>

using namespace VxCore::Windows;
using ::testing::ElementsAre;
using VxCore::AppData;
using VxCore::RemoteConfigManager;

namespace {

class SettingsWindowTest : public MenuWindowsTestBase {
protected:
    // The remote configuration is static. Resetting it before and after each test keeps values
    // from passing between tests in either direction.
    SettingsWindowTest() { RemoteConfigManager::Reset(); }
    ~SettingsWindowTest() override {
        RemoteConfigManager::Reset();
        // The default client is static as well; null removes the one RemoteValues installed.
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(nullptr);
    }
    SettingsWindow* Open() {
        auto* window = WindowManager::Show<SettingsWindow>();
        // EXPECT is used because this function returns a value, and the ASSERT macros work only in
        // functions returning void.
        EXPECT_NE(window, nullptr);
        return window;
    }
    void Tap(const SettingsWindow& window, const std::string& name) {
        ButtonOf(window, name).OnClick.Raise();
    }
    // Remote values as the remote configuration serves them once its defaults are in.
    void RemoteValues(std::map<std::string, RemoteConfigManager::DefaultValue> values) {
        // The fetch function drops its callback, so no answer ever arrives and the values given as
        // defaults are what the window reads.
        auto client = std::make_unique<Services::Cloud::RemoteConfigClient>(
            [](std::function<void(const Engine::Http::HttpResponse&)>) {});
        // Set by hand, as the fetch above never answers.
        client->SetReady(true);
        Services::Cloud::RemoteConfigClient::SetDefaultInstance(std::move(client));
        RemoteConfigManager::Init(std::move(values));
        Frames(3);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(RemoteConfigManager::Initialized());
    }
    // The result is 10 for on and -10 for off, as placed by the template, but only after the knob
    // has stopped moving.
    float KnobX(const SettingsWindow& window, const std::string& switcher) const {
        return window.gameObject()
            .FindChild(switcher)
            ->FindChild("Pointer")
            ->transform()
            .AnchoredPosition()
            .x;
    }
};

TEST_F(SettingsWindowTest, ClosingWaitsForTheInterstitialAtHome) {
    auto* window = Open();
    Tap(*window, "_closeButton");
    EXPECT_THAT(ads->placements, ElementsAre(VxCore::Ads::InterstitialPlacement::home));
    // A full second passes at 60 frames a second, which shows that no timer closes the window
    // while the advert is up.
    Frames(60);
    EXPECT_THAT(Stack(), ElementsAre("SettingsWindow"));
    // Runs the callback the window handed over with its request, and that callback does the
    // closing.
    ads->CloseAdvert();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

TEST_F(SettingsWindowTest, BackActsAsCloseAndWithoutAdsClosesAtOnce) {
    AppData::NoAds = true;
    Open();
    Engine::Input::PressBack();
    Frames(1);
    // The request is still made and recorded; with NoAds set its callback runs at once, so the
    // window is gone within the same frame.
    EXPECT_EQ(ads->placements.size(), 1u);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(SettingsWindowTest, VibrationIsInvertedStoredAndShown) {
    auto* window = Open();
    // Gives the knob 20 frames, a third of a second, to reach its mark.
    Frames(20);
    EXPECT_FLOAT_EQ(KnobX(*window, "_vibrationSwitcher"), 10) << "vibration is on by default";
    Tap(*window, "_vibrationButton");
    EXPECT_FALSE(AppData::Vibration());
    EXPECT_FALSE(store->HasPendingChanges()) << "stored at once";
    Frames(20);
    EXPECT_FLOAT_EQ(KnobX(*window, "_vibrationSwitcher"), -10);
}

// The window is reused: deleting the player data (vibration back on) shows on its next opening.
TEST_F(SettingsWindowTest, VibrationSwitchShowsTheStoredValueEachTimeTheWindowIsShown) {
    auto* window = Open();
    Tap(*window, "_vibrationButton");
    Frames(20);
    WindowManager::CloseMe(window);
    store->DeleteAll();
    Open();
    Frames(20);
    EXPECT_FLOAT_EQ(KnobX(*window, "_vibrationSwitcher"), 10);
}

TEST_F(SettingsWindowTest, TermsAndPrivacyOpenTheirRemoteLinksOnlyWhenSet) {
    Engine::Settings::SetCurrent(Engine::Settings::FromText(R"({"remote_url_hosts": "127.0.0.1"})", "test"));
    // One link is filled and the other empty. Both buttons are tapped, yet one URL is opened, so
    // an empty link does nothing.
    RemoteValues({{"terms_link", std::string("http://127.0.0.1/terms")}, {"privacy_link", std::string("")}});
    auto* window = Open();
    Tap(*window, "_termsButton");
    Tap(*window, "_privacyButton");
    EXPECT_THAT(urls->opened, ElementsAre("http://127.0.0.1/terms"));
    // Settings are static, so default ones go back in. This line is reached even if a check above
    // fails, because EXPECT doesn't end the test.
    Engine::Settings::SetCurrent(Engine::Settings());
}

TEST_F(SettingsWindowTest, SupportMailCarriesTheSystemUserAndVersion) {
    device->productName = "Quadrix";
    device->version = "1.4";
    AppData::SetUserId(std::string("user-7"));
    auto* window = Open();
    Tap(*window, "_supportButton");
    ASSERT_EQ(urls->opened.size(), 1u);
    // The system name depends on where the test runs, so the expected text is built with the same
    // helper.
    const std::string os = SupportMail::PercentEncode(SupportMail::OperatingSystemName());
    // The subject is the product name, and the body is percent-encoded, with %0A for a line break
    // and %20 for a space. In this test the address before the question mark is empty.
    EXPECT_EQ(urls->opened[0],
              "mailto:?subject=Quadrix&body=%0A%0A%E2%80%94-%20Do%20not%20delete%20%E2%80%94-%0AOS%3A%20" +
                  os + "%0AUser%20ID%3A%20user-7%0AApp%20Version%3A%201.4%0A");
#ifdef __linux__
    // A literal name guards against a helper that is wrong on both sides of the comparison above.
    EXPECT_NE(urls->opened[0].find("OS%3A%20Linux%0A"), std::string::npos);
#endif
}

TEST_F(SettingsWindowTest, LevelFieldSetsTheNextLevelAndDropsTheSavedProgress) {
    levels().index = 1;
    // Progress and level id are stored first, so that the test can see both dropped when the level
    // changes.
    AppData::SetCurrentLevelProgress(std::string(R"({"ac":1})"));
    AppData::SetCurrentLevelId(std::string("en_2"));
    auto* window = Open();
    auto& input =
        *window->gameObject().FindChild("_currentLevelInputField")->GetComponent<Engine::InputField>();
    EXPECT_EQ(input.GetText(), "2");
    // The field counts from 1 and the index from 0, so 5 becomes index 4, just as index 1 was
    // shown as "2".
    input.Submit("5");
    EXPECT_EQ(levels().index, 4);
    EXPECT_FALSE(store->HasKey(VxCore::AppData::AppDataKeys::CurrentLevelProgress));
    // The two are dropped differently: the progress key is removed, while the id key stays and
    // holds an empty text.
    EXPECT_TRUE(store->HasKey(VxCore::AppData::AppDataKeys::CurrentLevelId));
    EXPECT_EQ(AppData::CurrentLevelId(), "");

    // A negative number is refused: the index stays 4 and the field goes back to "5".
    input.Submit("-2");
    EXPECT_EQ(levels().index, 4);
    EXPECT_EQ(input.GetText(), "5");

    // 0 is a whole number the field accepts; it means the first level, never index -1.
    input.Submit("0");
    EXPECT_EQ(levels().index, 0);
}

TEST_F(SettingsWindowTest, TheLevelFieldShowsTheCurrentLevelEachTimeTheWindowIsShown) {
    auto* window = Open();
    WindowManager::CloseMe(window);
    // Changed while the window is closed, so only a refresh on showing can bring up 9 + 1 = 10.
    levels().index = 9;
    Open();
    EXPECT_EQ(window->gameObject()
                  .FindChild("_currentLevelInputField")
                  ->GetComponent<Engine::InputField>()
                  ->GetText(),
              "10");
}

TEST_F(SettingsWindowTest, ColourFieldSetsTheSessionBackgroundColour) {
    auto* window = Open();
    auto& input =
        *window->gameObject().FindChild("_backgroundColorInputField")->GetComponent<Engine::InputField>();
    EXPECT_EQ(input.GetText(), "#");
    // The hash sign may be left out. The pairs 00, ff and 00 become red 0, green 1 and blue 0, and
    // alpha is 1.
    input.Submit("00ff00");
    EXPECT_EQ(AppData::DevBackgroundColor, (Engine::Color{0, 1, 0, 1}));
    // The colour is static and lasts beyond this test, so it is cleared again.
    AppData::DevBackgroundColor = Engine::Color::Clear();
}

TEST_F(SettingsWindowTest, AddHintsAddsAHundredOnlyToAStoredStock) {
    auto* window = Open();
    Tap(*window, "_addHintsButton");
    // With no stock stored, the tap must leave it absent and not create one of 100.
    EXPECT_FALSE(AppData::Hints().has_value());
    AppData::SetHints(3);
    Tap(*window, "_addHintsButton");
    // Once a stock exists, the tap adds to it: 3 + 100 = 103.
    EXPECT_EQ(AppData::Hints(), 103);
}

TEST_F(SettingsWindowTest, NoAdsSwitchInvertsTheSessionFlag) {
    auto* window = Open();
    // The base fixture starts with NoAds false, so the first tap turns it on and the second turns
    // it off.
    Tap(*window, "_noAdsButton");
    EXPECT_TRUE(AppData::NoAds);
    Frames(20);
    EXPECT_FLOAT_EQ(KnobX(*window, "_noAdsSwitcher"), 10);
    Tap(*window, "_noAdsButton");
    EXPECT_FALSE(AppData::NoAds);
}

TEST_F(SettingsWindowTest, TheLanguageLabelChangesOnlyAfterTheListCloses) {
    // Two languages fit the template's two rows, so no row is copied here.
    levels().languages = {"en", "ru"};
    auto* window = Open();
    EXPECT_EQ(TextOf(*window, "_langLabel").GetText(), "English");
    Tap(*window, "_langButton");
    // ASSERT stops the test here if the list isn't on top, since the cast below would then give
    // null.
    ASSERT_THAT(Stack(), ElementsAre("SettingsWindow", "LanguagesWindow"));
    auto* languages = dynamic_cast<LanguagesWindow*>(manager->TopWindow());
    ButtonOf(*languages->gameObject().FindChild("LanguageView_ru")->GetComponent<LanguageView>(), "_button")
        .OnClick.Raise();
    EXPECT_EQ(levels().language, "ru");
    // The levels manager already holds "ru", but the label under the open list keeps its old text.
    EXPECT_EQ(TextOf(*window, "_langLabel").GetText(), "English");
    // Closing the list brings the label up to date.
    ButtonOf(*languages, "_closeButton").OnClick.Raise();
    EXPECT_EQ(TextOf(*window, "_langLabel").GetText(), "Russian");
}

TEST_F(SettingsWindowTest, ShowsTheVersion) {
    device->version = "3.1";
    EXPECT_EQ(TextOf(*Open(), "_versionLabel").GetText(), "Version 3.1");
}

} // namespace
