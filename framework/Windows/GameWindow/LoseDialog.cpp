/*
 * Lets the player restart or go home after losing, with an interstitial request in between. Both
 * buttons end in Leave and differ only in the ad placement and the stored callback. Init supplies
 * the callbacks for the current use, and each opening allows one choice.
 */
#include "framework/Windows/GameWindow/LoseDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {
using Ads::VxAdsManager;

// Callbacks are not copied, so a copy needs its own Init.
LoseDialog::LoseDialog(const LoseDialog& other) : WithParts(other) {}

void LoseDialog::SetParts(Engine::Button& restartButton, Engine::Button& homeButton) {
    _parts.restartButton = restartButton;
    _parts.homeButton = homeButton;
}

void LoseDialog::Awake() {
    if (_parts.restartButton) _parts.restartButton->OnClick.Add([this] { RestartButtonClick(); });
    if (_parts.homeButton) _parts.homeButton->OnClick.Add([this] { HomeButtonClick(); });
}

void LoseDialog::Init(std::function<void()> restartCallback, std::function<void()> closeCallback) {
    _restartCallback = std::move(restartCallback);
    _closeCallback = std::move(closeCallback);
}

void LoseDialog::OpenInternal(WindowCallback openCallback) {
    // Without this reset a dialog opened again would ignore both buttons after its first use.
    _leaving = false;
    BaseDialog::OpenInternal(std::move(openCallback));
}

void LoseDialog::RestartButtonClick() { Leave(Ads::InterstitialPlacement::game_start, _restartCallback); }

void LoseDialog::HomeButtonClick() { Leave(Ads::InterstitialPlacement::home, _closeCallback); }

void LoseDialog::Leave(Ads::InterstitialPlacement placement, const std::function<void()>& then) {
    // One choice per opening: a second tap while the dialog fades out would start a second attempt.
    if (_leaving) return;
    _leaving = true;
    WindowManager::CloseMe(this);
    // The callback is handed to the ads manager, not run here, so the restart or the way home does
    // not begin ahead of the ad.
    VxAdsManager::ShowInterstitialIfAllowed(placement, then);
}

} // namespace VxCore::Windows
