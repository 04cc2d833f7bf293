/*
 * Runs the settings screen: it shows stored settings, changes them and opens the related windows,
 * links and support mail. Awake wires the buttons and sets what is needed once, while OnEnable
 * rereads the values that can change between showings. Settings live in AppData and the levels
 * manager, not in the window, and the toggles write there before updating their switcher. Parts
 * and services that may be missing are tested before use, so a template can leave out controls.
 */
#include "framework/Windows/Menu/SettingsWindow.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Text.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/AppData/AppData.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/Localization/Texts.h"
#include "framework/RemoteConfig/RemoteValues.h"
#include "framework/UI/ColorInputField.h"
#include "framework/UI/IntInputField.h"
#include "framework/UI/Switcher.h"
#include "framework/Windows/Menu/DeleteDataDialog.h"
#include "framework/Windows/Menu/HowToPlayWindow.h"
#include "framework/Windows/Menu/LanguagesWindow.h"
#include "framework/Windows/Menu/SupportMail.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

#include <algorithm>
#include <functional>

namespace VxCore::Windows {
namespace {
GameplayStrategy::Levels::ILevelsManager* Levels() { return WindowServices::Current().levelsManager; }

// The device must be set before the window awakes, since Awake reads the version through it.
const Engine::IDevice& Device() { return *Engine::DeviceServices::Current().device; }

// Lets WireButtons list all its actions without testing each button: one the template lacks is
// skipped.
void OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (button) button->OnClick.Add(std::move(action));
}

// A developer tool the application handed in; nothing without one.
void RunDevTool(const std::function<void()>& tool) {
    if (tool) tool();
}

void OpenRemoteLink(const RemoteText& link) {
    // Read at the click, not when the button is wired, so a value that arrives later is used. An
    // empty link opens nothing.
    const std::string url = link.Get();
    if (!url.empty()) Engine::DeviceServices::Current().urlOpener->Open(url);
}

void SetLevelNumber(int number) {
    auto* levels = Levels();
    // Leaves before the saved progress is touched, so index and progress change together or not at
    // all.
    if (!levels) return;
    // The field takes 0 as well; level numbers start at 1.
    levels->SetCurrentLangLevelIndex(std::max(number, 1) - 1);
    // Progress and level id were saved for the level that was current before, so they are reset
    // along with the index. The field's 0 and 1 both give index 0, and 7 gives index 6.
    AppData::SetCurrentLevelProgress(std::nullopt);
    AppData::SetCurrentLevelId(std::string{});
}
} // namespace

void SettingsWindow::RemapReferences(Engine::CloneContext& ctx) {
    auto& p = _parts;
    // The list holds pointers, so Remap works on the members themselves and not on copies. A
    // button added to the parts has to be added here as well.
    for (auto* button : {&p.closeButton, &p.vibrationButton, &p.termsButton, &p.privacyButton,
                         &p.supportButton, &p.deleteButton, &p.langButton, &p.howToPlayButton, &p.noAdsButton,
                         &p.maxDebugger, &p.addHintsButton, &p.resetConsentButton, &p.debugPanelButton})
        ctx.Remap(*button);
    ctx.Remap(p.vibrationSwitcher);
    ctx.Remap(p.noAdsSwitcher);
    ctx.Remap(p.langLabel);
    ctx.Remap(p.versionLabel);
    ctx.Remap(p.currentLevelInputField);
    ctx.Remap(p.backgroundColorInputField);
}

void SettingsWindow::Awake() {
    WireButtons();
    if (_parts.versionLabel) _parts.versionLabel->SetText("Version " + Device().Version());
    // Set once here; after that ToggleNoAds keeps the switcher in step.
    if (_parts.noAdsSwitcher) _parts.noAdsSwitcher->SetState(AppData::NoAds);
    if (_parts.backgroundColorInputField)
        _parts.backgroundColorInputField->Init(
            "#", [](Engine::Color color) { AppData::DevBackgroundColor = color; });
}

void SettingsWindow::OnEnable() {
    // Read each time: deleting the player data changes it behind this reused window.
    if (_parts.vibrationSwitcher) _parts.vibrationSwitcher->SetState(AppData::Vibration());
    // The field shows the index plus one and SetLevelNumber takes the one off again: index 4 shows
    // as 5, and entering 5 gives 4.
    if (auto* levels = Levels(); levels && _parts.currentLevelInputField)
        _parts.currentLevelInputField->Init(levels->GetCurrentLangLevelIndex() + 1, SetLevelNumber);
    UpdateLangLabel();
}

// Called from Awake and not from OnEnable, since each call adds listeners and a reused window
// would then act several times per click.
void SettingsWindow::WireButtons() {
    OnClick(_parts.closeButton, [this] { Close(); });
    OnClick(_parts.vibrationButton, [this] { ToggleVibration(); });
    OnClick(_parts.termsButton, [] { OpenRemoteLink(RemoteValues::TermsLink); });
    OnClick(_parts.privacyButton, [] { OpenRemoteLink(RemoteValues::PrivacyLink); });
    OnClick(_parts.supportButton, [this] { OpenSupportMail(); });
    OnClick(_parts.deleteButton, [] { WindowManager::Show<DeleteDataDialog>(false); });
    OnClick(_parts.langButton, [this] { OpenLanguages(); });
    OnClick(_parts.howToPlayButton, [this] { OpenHowToPlay(); });
    OnClick(_parts.noAdsButton, [this] { ToggleNoAds(); });
    OnClick(_parts.addHintsButton, [this] { AddHints(); });
    // The tool is looked up at the click, so one handed in after this window awoke still runs.
    OnClick(_parts.resetConsentButton, [] { RunDevTool(WindowServices::Current().resetConsent); });
    OnClick(_parts.debugPanelButton, [] { RunDevTool(WindowServices::Current().showDebugPanel); });
    // The ad debugger belongs to the ad mediation's own tools, which this
    // platform lacks.
}

void SettingsWindow::UpdateLangLabel() {
    auto* levels = Levels();
    if (levels && _parts.langLabel)
        _parts.langLabel->SetText(Localization::Texts::Translate("lang_" + levels->GetContentLanguage()));
}

void SettingsWindow::ToggleVibration() {
    const bool vibration = !AppData::Vibration();
    // Stored even when there is no switcher to show it.
    AppData::SetVibration(vibration);
    if (_parts.vibrationSwitcher) _parts.vibrationSwitcher->SetState(vibration);
}

void SettingsWindow::ToggleNoAds() {
    AppData::NoAds = !AppData::NoAds;
    if (_parts.noAdsSwitcher) _parts.noAdsSwitcher->SetState(AppData::NoAds);
}

void SettingsWindow::AddHints() {
    // Without a stored count nothing is added. A stored 0 does count as a value and becomes 100,
    // because the test is on the optional and not on the number.
    if (const auto hints = AppData::Hints()) AppData::SetHints(*hints + 100);
}

void SettingsWindow::OpenSupportMail() {
    const auto& supportAddress = WindowServices::Current().supportAddress;
    // With no address source the mail is still opened, with an empty address; product name, user
    // id and version go into the link either way.
    const std::string address = supportAddress ? supportAddress() : std::string{};
    Engine::DeviceServices::Current().urlOpener->Open(
        SupportMail::Url(address, Device().ProductName(), AppData::UserId(), Device().Version()));
}

void SettingsWindow::OpenLanguages() {
    // The callback runs when the languages window closes, and this window may be gone by then, so
    // it holds a Ref to test instead of a bare this.
    Engine::Ref<SettingsWindow> self(this);
    // The content language may change in that window, so the label here is refreshed once it
    // closes.
    if (auto* languages = WindowManager::Show<LanguagesWindow>(false))
        languages->Init([self] {
            if (self) self->UpdateLangLabel();
        });
}

void SettingsWindow::OpenHowToPlay() {
    if (auto* howToPlay = WindowManager::Show<HowToPlayWindow>(false)) howToPlay->Init();
}

void SettingsWindow::Close() {
    Engine::Ref<SettingsWindow> self(this);
    // The window closes only inside the callback given to the ads manager, so it stays open until
    // that is called. The Ref covers the case that it has gone in the meantime.
    Ads::VxAdsManager::ShowInterstitialIfAllowed(Ads::InterstitialPlacement::home, [self] {
        if (self) WindowManager::CloseMe(self.Get(), {}, false);
    });
}

} // namespace VxCore::Windows
