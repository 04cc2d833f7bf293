#include "framework/Windows/GameWindow/HintsView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/CloneContext.h"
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

HintsView::HintsView(const HintsView& other)
    : Component(other), _content(other._content), _button(other._button), _background(other._background),
      _counterCanvasGroup(other._counterCanvasGroup), _hintsCounter(other._hintsCounter),
      _adsIcon(other._adsIcon), _flyingHint(other._flyingHint), _centerScreenPos(other._centerScreenPos),
      _targetPoint(other._targetPoint) {}

void HintsView::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_content);
    ctx.Remap(_button);
    ctx.Remap(_background);
    ctx.Remap(_counterCanvasGroup);
    ctx.Remap(_hintsCounter);
    ctx.Remap(_adsIcon);
    ctx.Remap(_flyingHint);
    ctx.Remap(_centerScreenPos);
    ctx.Remap(_targetPoint);
}

void HintsView::SetParts(const Parts& parts) {
    _content = parts.content;
    _button = parts.button;
    _background = parts.background;
    _counterCanvasGroup = parts.counterCanvasGroup;
    _hintsCounter = parts.hintsCounter;
    _adsIcon = parts.adsIcon;
    _flyingHint = parts.flyingHint;
    _centerScreenPos = parts.centerScreenPos;
    _targetPoint = parts.targetPoint;
}

void HintsView::Awake() {
    if (!_button) return;
    _button->OnClick.Add([this] {
        if (_buttonClickHandler) _buttonClickHandler();
    });
}

void HintsView::SetHints(std::int32_t count) {
    if (count > 0) {
        // Back from the video offer (a reward or a gift): the counter and the button are live again.
        _videoWait.Stop();
        if (_adsIcon) _adsIcon->SetActive(false);
        if (_counterCanvasGroup) _counterCanvasGroup->SetAlpha(1);
        if (_button) _button->SetInteractable(true);
        if (_hintsCounter) _hintsCounter->SetText(std::to_string(count));
        return;
    }
    _videoWait.Stop();
    _videoWait = Engine::StartRoutine(*this, WaitForVideo());
}

Engine::Routine HintsView::WaitForVideo() {
    for (;;) {
        const bool available = Ads::VxAdsManager::RewardedVideoAvailable();
        ShowVideoOffer(available);
        if (available) co_return;
        co_await Engine::WaitForSeconds{VideoPollInterval};
    }
}

void HintsView::ShowVideoOffer(bool available) {
    if (_adsIcon) _adsIcon->SetActive(available);
    if (_counterCanvasGroup) _counterCanvasGroup->SetAlpha(available ? 1.f : 0.f);
    if (_hintsCounter) _hintsCounter->SetText("+" + std::to_string(RemoteValues::CountHintForReward.Get()));
    if (_button) _button->SetInteractable(available);
}

void HintsView::DoAddHintAnimation(std::int32_t count) {
    FlyingHint* hint = _flyingHint.Get();
    if (!hint || !_centerScreenPos || !_targetPoint) return;
    hint->transform().SetPosition(_centerScreenPos->Position());
    hint->SetCount(count);
    hint->Hide();
    if (_counterCanvasGroup) _counterCanvasGroup->SetAlpha(0);

    auto delay = Sequence::Create();
    delay->AppendInterval(FlightDelay).AppendCallback([this] {
        if (_flyingHint && _targetPoint) _flyingHint->DoFly(*_targetPoint, [this] { Pulse(); });
    });
    delay->SetOwner(*this);
}

void HintsView::Pulse() {
    if (!_content) return;
    auto pulse = Sequence::Create();
    pulse->Append(ScaleTo(*_content, PulseScale, PulseHalf));
    if (_counterCanvasGroup) pulse->Join(Fade(*_counterCanvasGroup, 1, PulseHalf));
    pulse->Append(ScaleTo(*_content, 1, PulseHalf));
    pulse->SetOwner(*this);
}

} // namespace VxCore::Windows
