/*
 * Prepares the surroundings the menu windows need and takes them down after each test. The
 * constructor puts the managers on one inactive object, makes the main manager the current
 * instance, then installs the scripted adverts, the translator and the window templates. These
 * hooks are static and outlive a test, so the destructor resets them. Tests change state through
 * levels(), gifts, ads and texts.
 */
#pragma once
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/InputField.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Gifts/GiftProgressView.h"
#include "framework/Localization/Texts.h"
#include "framework/UI/ColorInputField.h"
#include "framework/UI/IntInputField.h"
#include "framework/UI/Switcher.h"
#include "framework/UI/VerticalStack.h"
#include "framework/Windows/Menu/LanguageView.h"
#include "framework/Windows/Menu/LanguagesWindow.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/Menu/SettingsWindow.h"
#include "tests/framework/menu/MenuFakes.h"
#include "tests/framework/menu/MenuTestScene.h"

#include <map>

// The menu windows over small templates carrying the documented object names, a fake main manager,
// scripted interstitials and a translation table.
class MenuWindowsTestBase : public MenuTestScene {
protected:
    MenuWindowsTestBase() {
        auto& managerObject = Engine::GameObject::Create("MainManager");
        managerObject.SetActive(false); // no start-up flow: the tests drive the windows
        mainManager = &managerObject.AddComponent<FakeMainManager>();
        gifts = &managerObject.AddComponent<VxCore::Gifts::GiftManager>();
        // Gifts and analytics are attached before HandOutServices is called, so that call meets a
        // main manager that already has both.
        mainManager->GiftManager = gifts;
        mainManager->AnalyticsManager = &managerObject.AddComponent<VxCore::Analytics::VxAnalyticsManager>();
        VxCore::MainManager::SetInstance(mainManager);
        mainManager->HandOutServices();
        VxCore::Ads::VxAdsManager::SetPlacements(ads);
        VxCore::AppData::NoAds = false;
        // Looks in texts on every call, so a test may change an entry after set-up. An unknown key
        // comes back as itself, which makes a missing entry visible in a label.
        VxCore::Localization::Texts::SetTranslator([this](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? key : it->second;
        });
        RegisterTemplates();
    }
    ~MenuWindowsTestBase() override {
        // The translator captures this and reads texts. Clearing it in the destructor body is
        // early enough, since members are destroyed after the body.
        VxCore::Localization::Texts::SetTranslator({});
        VxCore::Ads::VxAdsManager::SetPlacements(nullptr);
        VxCore::MainManager::SetInstance(nullptr);
        // The flag is static, so a test that switches adverts off would otherwise change the next
        // one.
        VxCore::AppData::NoAds = false;
    }

    FakeLevelsManager& levels() { return mainManager->levels; }
    // The name must belong to an object in the window's template that carries a Text, because the
    // result is dereferenced directly.
    Engine::Text& TextOf(const VxCore::Windows::BaseWindow& window, const std::string& name) const {
        return *window.gameObject().FindChild(name)->GetComponent<Engine::Text>();
    }

    static void RegisterTemplates();

    // Both pointers refer to components on the MainManager object, which owns them; don't delete
    // them here.
    FakeMainManager* mainManager = nullptr;
    VxCore::Gifts::GiftManager* gifts = nullptr;
    std::shared_ptr<ScriptedAdPlacements> ads = std::make_shared<ScriptedAdPlacements>();
    // Language titles are looked up as lang_ plus the code. A test that adds "fr" needs a lang_fr
    // entry, or the row reads "lang_fr".
    std::map<std::string, std::string> texts{
        {"level", "Level {0}"}, {"lang_en", "English"}, {"lang_ru", "Russian"}, {"lang_de", "German"}};
};
