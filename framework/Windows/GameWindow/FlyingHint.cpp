#include "framework/Windows/GameWindow/FlyingHint.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"
#include "framework/Windows/GameWindow/FlightCurves.h"
#include "framework/Windows/GameWindow/ViewTweens.h"

#include <string>

namespace VxCore::Windows {
using Engine::Tween::Sequence;
using namespace ViewTweens;
using Engine::Tween::Fade;
using Engine::Tween::ScaleTo;

FlyingHint::FlyingHint() : _flyingX(FlightCurves::Horizontal()), _flyingY(FlightCurves::Vertical()) {}

FlyingHint::FlyingHint(const FlyingHint& other)
    : Component(other), _canvasGroup(other._canvasGroup), _background(other._background),
      _rectTransform(other._rectTransform), _counter(other._counter), _counterField(other._counterField),
      _flyingX(other._flyingX), _flyingY(other._flyingY) {}

void FlyingHint::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_canvasGroup);
    ctx.Remap(_background);
    ctx.Remap(_rectTransform);
    ctx.Remap(_counter);
    ctx.Remap(_counterField);
}

void FlyingHint::SetParts(Engine::CanvasGroup& canvasGroup, Engine::Image& background,
                          Engine::CanvasGroup& counter, Engine::Text& counterField) {
    _canvasGroup = canvasGroup;
    _background = background;
    _rectTransform = transform();
    _counter = counter;
    _counterField = counterField;
}

void FlyingHint::SetCurves(Engine::Tween::AnimationCurve flyingX, Engine::Tween::AnimationCurve flyingY) {
    _flyingX = std::move(flyingX);
    _flyingY = std::move(flyingY);
}

void FlyingHint::SetCount(std::int32_t count) {
    if (_counterField) _counterField->SetText("+" + std::to_string(count));
}

void FlyingHint::Hide() {
    if (_sequence) _sequence->Kill();
    gameObject().SetActive(false);
}

std::shared_ptr<Sequence> FlyingHint::DoFly(Engine::RectTransform& target,
                                            std::function<void()> timeToScaleCallback) {
    if (_sequence) _sequence->Kill();
    gameObject().SetActive(true);
    auto& rect = _rectTransform ? *_rectTransform : transform();
    auto& label = _counter->transform();
    _counter->SetAlpha(1);
    _canvasGroup->SetAlpha(0);
    rect.SetLocalScale(0.5f);
    label.SetLocalScale(1);

    const Engine::Vector2 destination = target.Position();
    auto pop = ScaleTo(rect, PopScale, PopDuration);
    pop->SetEase(Pop());

    auto sequence = Sequence::Create();
    sequence->Insert(0, Fade(*_canvasGroup, 1, FadeInDuration)).Insert(0, pop);
    sequence->Insert(LabelOutAt, Fade(*_counter, 0, LabelOutDuration))
        .Insert(LabelOutAt, ScaleTo(label, 0.5f, LabelOutDuration));
    InsertFlight(*sequence, FlightAt, rect, destination, FlightDuration, _flyingX, _flyingY);
    sequence->Insert(FlightAt, ScaleTo(rect, 1, FlightDuration));
    sequence->Insert(FadeOutAt, Fade(*_canvasGroup, 0, FadeOutDuration));
    sequence->InsertCallback(TimeToScaleAt, [callback = std::move(timeToScaleCallback)] {
        if (callback) callback();
    });
    sequence->OnComplete([this] { gameObject().SetActive(false); });
    sequence->SetOwner(*this);
    _sequence = sequence;
    return sequence;
}

} // namespace VxCore::Windows
