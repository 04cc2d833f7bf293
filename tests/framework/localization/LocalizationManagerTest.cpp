/*
 * Checks how the interface language is chosen and where its texts come from. Init takes the
 * built-in table first, so translations are there at once, and a table fetched from the content
 * server replaces it while the runtime ticks. The locale and the loaded table are held in static
 * state, which the fixture resets around each test. The last test reads the real content files and
 * compares the two languages with each other.
 */
#include "framework/Localization/LocalizationManager.h"
#include "framework/Localization/LocaleTool.h"
#include "framework/Localization/TranslatableText.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "framework/DataManager/ADataManager.h"
#include "tests/engine/io/LoopbackServer.h"
#include "tests/framework/datamanager/ContentTestSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using VxCore::Localization::LocalizationData;
using VxCore::Localization::LocalizationManager;
using VxCore::Tools::LocaleTool;

// Points the localization address at a local server. The {lang} part is filled in with the
// upper-case language code, so "ru" is requested as /QX/RU/localization.json.
class TextsManager final : public VxCore::ADataManager {
public:
    explicit TextsManager(std::string base) : _base(std::move(base)) {}
    std::string LocalizationHost() const override { return _base + "/QX/{lang}/localization.json"; }
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TextsManager>(*this);
    }

private:
    std::string _base;
};

class LocalizationTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        _device = std::make_shared<Engine::ScriptedDevice>();
        Engine::DeviceServices::SetCurrent({_device, nullptr, nullptr});
        // Both keep static state. A locale remembered from an earlier test would hide the one the
        // next test sets on its device.
        LocaleTool::Reset();
        LocalizationManager::Reset();
    }
    void TearDown() override {
        LocalizationManager::Reset();
        LocaleTool::Reset();
        Engine::DeviceServices::Reset();
        ContentTest::TearDown();
    }
    // Writes a table in the stored form, under the assets folder where the manager looks for
    // built-in ones.
    void BuiltIn(const std::string& lang, LocalizationData::Table table) {
        Engine::Files::WriteText(_assets.Path() / "Localization" / (lang + ".json"),
                                 LocalizationData(std::move(table), 0).ToJson());
    }

    std::shared_ptr<Engine::ScriptedDevice> _device;
};

struct LanguageCase {
    const char* locale;
    std::optional<std::vector<std::string>> languages;
    const char* chosen;
};

// Russian needs both a Russian device and "ru" among the offered languages. Everything else gives
// English, even German when "de" is offered, and so does a missing list.
class InterfaceLanguage : public LocalizationTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(InterfaceLanguage, IsRussianOnlyForARussianDeviceThatTheAppOffers) {
    _device->locale = GetParam().locale;
    EXPECT_EQ(LocalizationManager::ChooseLanguage(GetParam().languages), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, InterfaceLanguage,
    ::testing::Values(LanguageCase{"ru_RU", std::vector<std::string>{"en", "ru"}, "ru"},
                      LanguageCase{"ru_RU", std::vector<std::string>{"en"}, "en"},
                      LanguageCase{"ru_RU", std::nullopt, "en"},
                      LanguageCase{"de_DE", std::vector<std::string>{"en", "ru", "de"}, "en"},
                      LanguageCase{"en_US", std::vector<std::string>{"en", "ru"}, "en"}));

TEST_F(LocalizationTest, LocaleIsTheFirstTwoLettersAskedOnce) {
    _device->locale = "pt_BR";
    EXPECT_EQ(LocaleTool::GetLocale(), "pt");
    // The first answer is kept, so a later change of the device's locale has no effect until
    // Reset.
    _device->locale = "ru_RU";
    EXPECT_EQ(LocaleTool::GetLocale(), "pt");
}

TEST_F(LocalizationTest, UnknownKeysAndNoTableAnswerTheKey) {
    EXPECT_EQ(LocalizationManager::GetTranslation("play"), "play");
    BuiltIn("en", {{"play", "Play"}});
    // The server fails each request, so the texts can only come from the built-in table.
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(503, ""); });
    TextsManager content(server.Url(""));
    LocalizationManager::Init(std::vector<std::string>{"en"}, content);
    EXPECT_EQ(LocalizationManager::GetTranslation("play"), "Play");
    EXPECT_EQ(LocalizationManager::GetTranslation("no_such_key"), "no_such_key");
}

TEST_F(LocalizationTest, RussianDeviceGetsTheRussianTableAndTheFreshOneReplacesIt) {
    _device->locale = "ru_RU";
    BuiltIn("ru", {{"play", "Играть"}});
    LoopbackServer server([](const std::string& request) {
        // Only the Russian address gets a good answer, so the fresh text can arrive only if the
        // chosen language reached the request.
        const bool russian = request.rfind("GET /QX/RU/localization.json", 0) == 0;
        return LoopbackServer::Response(russian ? 200 : 404, R"({"play": "Сыграть"})");
    });
    TextsManager content(server.Url(""));
    LocalizationManager::Init(std::vector<std::string>{"en", "ru"}, content);
    // Checked before any tick: the built-in text must be there without waiting for the server.
    EXPECT_EQ(LocalizationManager::GetTranslation("play"), "Играть");

    Engine::Scene scene;
    auto& early = Engine::GameObject::Create("early");
    // The text holds the key, which TranslatableText replaces with its translation, so it has to
    // be set before that component starts.
    early.AddComponent<Engine::Text>().SetText("play");
    early.AddComponent<VxCore::Localization::TranslatableText>();
    _runtime.Tick();
    EXPECT_EQ(early.GetComponent<Engine::Text>()->GetText(), "Играть");

    // The download finishes at an unknown frame, so the test ticks until the new text shows up.
    ASSERT_TRUE(TickUntil([] { return LocalizationManager::GetTranslation("play") == "Сыграть"; }));
    // Translated once, when created: the later table leaves it as it was.
    EXPECT_EQ(early.GetComponent<Engine::Text>()->GetText(), "Играть");
}

// The texts every screen asks for, in both built-in tables.
TEST(BuiltInTables, CarryEveryKeyTheGameAsksForInBothLanguages) {
    std::vector<std::string> required = {
        "level",    "x_of_y", "tutor_step1_text", "tutor_step2_text", "lang_en", "lang_ru", "hard",
        "veryhard", "play",   "settings",         "loading"};
    // Adds phrases_praise1 to phrases_praise7, and the loop after it five pairs of push titles and
    // descriptions.
    for (int i = 1; i <= 7; ++i)
        required.push_back("phrases_praise" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) {
        required.push_back("push_title" + std::to_string(i));
        required.push_back("push_description" + std::to_string(i));
    }
    std::map<std::string, LocalizationData> tables;
    for (const char* lang : {"en", "ru"}) {
        std::ifstream in(std::string(QUADRIX_SOURCE_DIR) + "/content/Localization/" + lang + ".json");
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto data = LocalizationData::FromJson(text);
        ASSERT_TRUE(data) << lang;
        for (const auto& key : required)
            EXPECT_TRUE(data->Data.count(key)) << lang << ": " << key;
        tables[lang] = std::move(*data);
    }
    // Each English key must exist in Russian. Together with the equal sizes checked at the end,
    // this means that neither table has a key the other lacks.
    for (const auto& [key, text] : tables["en"].Data) {
        EXPECT_TRUE(tables["ru"].Data.count(key)) << key;
        // A format's placeholders are the same in both languages.
        for (const char* placeholder : {"{0}", "{1}"})
            EXPECT_EQ(text.find(placeholder) == std::string::npos,
                      tables["ru"].Data[key].find(placeholder) == std::string::npos)
                << key;
    }
    EXPECT_EQ(tables["en"].Data.size(), tables["ru"].Data.size());
}

} // namespace
