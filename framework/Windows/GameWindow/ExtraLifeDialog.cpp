/*
 * Turns the choice between a rewarded video and a restart into calls to the callbacks stored by
 * Init. Either button sets _choosing, which blocks further presses until the video ends without a
 * reward or the dialog is opened again. The video path closes the dialog only after a reward,
 * while a restart closes it straight away and then goes on to the interstitial.
 */
#include "framework/Windows/GameWindow/ExtraLifeDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {
using Ads::VxAdsManager;

// Callbacks and _choosing are not copied, so a clone needs its own Init call; its buttons are
// wired by its own Awake.
ExtraLifeDialog::ExtraLifeDialog(const ExtraLifeDialog& other) : WithParts(other) {}

void ExtraLifeDialog::Awake() {
    if (_parts.getLifeButton) _parts.getLifeButton->OnClick.Add([this] { GetLifeButtonClick(); });
    if (_parts.restartButton) _parts.restartButton->OnClick.Add([this] { RestartButtonClick(); });
    if (_parts.closeButton) _parts.closeButton->gameObject().SetActive(false);
}

void ExtraLifeDialog::Init(std::function<void()> getLifeCallback,
                           std::function<void(Engine::Object*)> closedAfterGettingLifeCallback,
                           std::function<void()> restartCallback) {
    _getLifeCallback = std::move(getLifeCallback);
    _closedAfterGettingLifeCallback = std::move(closedAfterGettingLifeCallback);
    _restartCallback = std::move(restartCallback);
}

void ExtraLifeDialog::OpenInternal(WindowCallback openCallback) {
    // The flag stays set after a completed choice, so without this a reopened dialog would ignore
    // both buttons and the back key.
    _choosing = false;
    BaseDialog::OpenInternal(std::move(openCallback));
}

void ExtraLifeDialog::GetLifeButtonClick() {
    if (_choosing) return;
    _choosing = true;
    // The result can arrive after the dialog is gone, so the lambda holds a reference it can test
    // instead of a bare this.
    Engine::Ref<ExtraLifeDialog> self(this);
    VxAdsManager::ShowRewardedVideo(VxAdsManager::RewardedVideoPlacement::more_live, _getLifeCallback,
                                    [self](bool rewarded) {
                                        if (!self) return;
                                        if (!rewarded) {
                                            // No reward: the offer stays open.
                                            self->_choosing = false;
                                            return;
                                        }
                                        // Runs before the dialog is closed, while the heart it
                                        // passes on is still in place.
                                        if (self->_closedAfterGettingLifeCallback)
                                            self->_closedAfterGettingLifeCallback(
                                                self->_parts.flyingHeart.Get());
                                        WindowManager::CloseMe(self.Get());
                                    });
}

void ExtraLifeDialog::RestartButtonClick() {
    if (_choosing) return;
    _choosing = true;
    WindowManager::CloseMe(this);
    // The restart callback is handed to the ad manager and not called here.
    VxAdsManager::ShowInterstitialIfAllowed(VxAdsManager::InterstitialPlacement::game_start,
                                            _restartCallback);
}

} // namespace VxCore::Windows
