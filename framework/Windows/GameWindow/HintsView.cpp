/*
 * Switches the hint button between spending hints and offering a video, and animates hints being
 * added. SetHints picks the state: a positive count stops the polling routine, anything else
 * restarts it. The add animation is separate: it hides the counter, sends the flying hint off
 * after a short delay, and Pulse brings the counter back on landing.
 */
#include "framework/Windows/GameWindow/HintsView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/RemoteConfig/RemoteValues.h"
#include "framework/Windows/GameWindow/FlyingHint.h"
#include "framework/Windows/GameWindow/ViewTweens.h"

#include <string>

namespace VxCore::Windows {
using Engine::Tween::Sequence;
using namespace ViewTweens;
using Engine::Tween::Fade;
using Engine::Tween::ScaleTo;

// The click handler and the polling routine stay with the source, so a copy needs its own
// SetButtonClickHandler and SetHints calls.
HintsView::HintsView(const HintsView& other) : WithParts(other) {}

void HintsView::Awake() {
    if (!_parts.button) return;
    // The handler is looked up at each tap, so it may be set or replaced after Awake.
    _parts.button->OnClick.Add([this] {
        if (_buttonClickHandler) _buttonClickHandler();
    });
}

void HintsView::SetHints(std::int32_t count) {
    if (count > 0) {
        // Back from the video offer (a reward or a gift): the counter and the button are live again.
        _videoWait.Stop();
        if (_parts.adsIcon) _parts.adsIcon->SetActive(false);
        if (_parts.counterCanvasGroup) _parts.counterCanvasGroup->SetAlpha(1);
        if (_parts.button) _parts.button->SetInteractable(true);
        if (_parts.hintsCounter) _parts.hintsCounter->SetText(std::to_string(count));
        return;
    }
    // Ends the previous poll first, so repeated calls with 0 leave one routine running.
    _videoWait.Stop();
    _videoWait = Engine::StartRoutine(*this, WaitForVideo());
}

Engine::Routine HintsView::WaitForVideo() {
    for (;;) {
        // Checked before the first wait, so a video that is already ready is offered without a
        // second's delay. Once one is found the routine ends and no longer updates the button.
        const bool available = Ads::VxAdsManager::RewardedVideoAvailable();
        ShowVideoOffer(available);
        if (available) co_return;
        co_await Engine::WaitForSeconds{VideoPollInterval};
    }
}

void HintsView::ShowVideoOffer(bool available) {
    if (_parts.adsIcon) _parts.adsIcon->SetActive(available);
    // Until a video is ready the "+n" text is set but invisible, and the button cannot be tapped.
    if (_parts.counterCanvasGroup) _parts.counterCanvasGroup->SetAlpha(available ? 1.f : 0.f);
    if (_parts.hintsCounter)
        _parts.hintsCounter->SetText("+" + std::to_string(RemoteValues::CountHintForReward.Get()));
    if (_parts.button) _parts.button->SetInteractable(available);
}

void HintsView::DoAddHintAnimation(std::int32_t count) {
    FlyingHint* hint = _parts.flyingHint.Get();
    // Leaves before the counter is hidden, because without a flight nothing would fade it in
    // again.
    if (!hint || !_parts.centerScreenPos || !_parts.targetPoint) return;
    hint->transform().SetPosition(_parts.centerScreenPos->Position());
    hint->SetCount(count);
    // Ends any earlier flight and keeps the hint out of sight until DoFly switches it on 0.05 s
    // later.
    hint->Hide();
    if (_parts.counterCanvasGroup) _parts.counterCanvasGroup->SetAlpha(0);

    auto delay = Sequence::Create();
    delay->AppendInterval(FlightDelay).AppendCallback([this] {
        if (_parts.flyingHint && _parts.targetPoint)
            _parts.flyingHint->DoFly(*_parts.targetPoint, [this] { Pulse(); });
    });
    delay->SetOwner(*this);
}

void HintsView::Pulse() {
    if (!_parts.content) return;
    auto pulse = Sequence::Create();
    pulse->Append(ScaleTo(*_parts.content, PulseScale, PulseHalf));
    // Joined to the growth, so the counter is fully visible at the peak of 1.15, after 0.15 s; the
    // whole pulse takes 0.3 s.
    if (_parts.counterCanvasGroup) pulse->Join(Fade(*_parts.counterCanvasGroup, 1, PulseHalf));
    pulse->Append(ScaleTo(*_parts.content, 1, PulseHalf));
    pulse->SetOwner(*this);
}

} // namespace VxCore::Windows
