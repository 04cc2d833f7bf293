/*
 * Declares the settings window in two pieces: a struct of references to its controls, and a window
 * class that receives that struct through WithParts. BindParts swaps in the whole set of
 * references at once. Cloning goes through the copy constructor, and the back key ends in Close.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"

namespace Engine {
// Forward declarations are enough here because the parts hold these types only through Ref; code
// that calls a control needs its full header.
class Button;
class Text;
} // namespace Engine

namespace VxCore::UI {
class ColorInputField;
class IntInputField;
class Switcher;
} // namespace VxCore::UI

namespace VxCore::Windows {

struct SettingsWindowParts {
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> vibrationButton;
    Engine::Ref<Engine::Button> termsButton;
    Engine::Ref<Engine::Button> privacyButton;
    Engine::Ref<Engine::Button> supportButton;
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Button> langButton;
    Engine::Ref<Engine::Button> howToPlayButton;
    Engine::Ref<UI::Switcher> vibrationSwitcher;
    Engine::Ref<Engine::Text> langLabel;
    Engine::Ref<Engine::Text> versionLabel;
    // DEV TOOLS
    Engine::Ref<Engine::Button> noAdsButton;
    Engine::Ref<UI::Switcher> noAdsSwitcher;
    Engine::Ref<Engine::Button> maxDebugger;
    Engine::Ref<Engine::Button> addHintsButton;
    Engine::Ref<UI::IntInputField> currentLevelInputField;
    Engine::Ref<UI::ColorInputField> backgroundColorInputField;
    Engine::Ref<Engine::Button> resetConsentButton;
    Engine::Ref<Engine::Button> debugPanelButton;
};

// Vibration, content language, terms and privacy, support mail, how to play, data deletion, and the
// developer tools (shown only in development builds).
class SettingsWindow final : public Engine::WithParts<BaseWindow, SettingsWindowParts> {
public:
    SettingsWindow() = default;
    // Only the base is copied, so a field added to this class later starts at its default in every
    // clone unless it is also copied here.
    SettingsWindow(const SettingsWindow& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SettingsWindow>(*this);
    }

    // Replaces every reference, so a field left unset in parts clears the one bound before.
    void BindParts(const Parts& parts) { _parts = parts; }
    void BackButtonActionHandler() override { Close(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void WireButtons();
    void UpdateLangLabel();
    void ToggleVibration();
    void ToggleNoAds();
    void AddHints();
    void OpenSupportMail();
    void OpenLanguages();
    void OpenHowToPlay();
    void Close();
};

} // namespace VxCore::Windows
