/*
 * Plays the flight of a "+n" badge as one timed sequence: fade and pop in, label out, flight to
 * the target, fade out. The object is reused, since it is only switched off at the end and DoFly
 * switches it on again. DoFly starts from wherever the object stands, so the caller places it and
 * sets the count beforehand. The latest run is kept in _sequence, which lets both Hide and a new
 * DoFly stop it.
 */
#include "framework/Windows/GameWindow/FlyingHint.h"

#include "engine/Scene/CanvasGroup.h"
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

// The running sequence is not copied, so hiding or restarting the copy leaves the source's flight
// alone.
FlyingHint::FlyingHint(const FlyingHint& other)
    : WithParts(other), _flyingX(other._flyingX), _flyingY(other._flyingY) {}

void FlyingHint::SetParts(Engine::CanvasGroup& canvasGroup, Engine::Image& background,
                          Engine::CanvasGroup& counter, Engine::Text& counterField) {
    _parts.canvasGroup = canvasGroup;
    _parts.background = background;
    _parts.rectTransform = transform();
    _parts.counter = counter;
    _parts.counterField = counterField;
}

void FlyingHint::SetCurves(Engine::Tween::AnimationCurve flyingX, Engine::Tween::AnimationCurve flyingY) {
    _flyingX = std::move(flyingX);
    _flyingY = std::move(flyingY);
}

void FlyingHint::SetCount(std::int32_t count) {
    if (_parts.counterField) _parts.counterField->SetText("+" + std::to_string(count));
}

void FlyingHint::Hide() {
    // Stopped before the object is switched off, so an unfinished flight does not go on changing a
    // hidden badge.
    if (_sequence) _sequence->Kill();
    gameObject().SetActive(false);
}

std::shared_ptr<Sequence> FlyingHint::DoFly(Engine::RectTransform& target,
                                            std::function<void()> timeToScaleCallback) {
    if (_sequence) _sequence->Kill();
    gameObject().SetActive(true);
    // Only the rect has a fallback; canvasGroup and counter must be wired before the first flight.
    auto& rect = _parts.rectTransform ? *_parts.rectTransform : transform();
    auto& label = _parts.counter->transform();
    // A finished run leaves the label at alpha 0 and scale 0.5, so the start values are set afresh
    // each time.
    _parts.counter->SetAlpha(1);
    _parts.canvasGroup->SetAlpha(0);
    rect.SetLocalScale(0.5f);
    label.SetLocalScale(1);

    // Read once: a target that moves during the flight is not followed.
    const Engine::Vector2 destination = target.Position();
    auto pop = ScaleTo(rect, PopScale, PopDuration);
    pop->SetEase(Pop());

    auto sequence = Sequence::Create();
    sequence->Insert(0, Fade(*_parts.canvasGroup, 1, FadeInDuration)).Insert(0, pop);
    sequence->Insert(LabelOutAt, Fade(*_parts.counter, 0, LabelOutDuration))
        .Insert(LabelOutAt, ScaleTo(label, 0.5f, LabelOutDuration));
    // The flight runs from 0.4 to 0.8 s and the fade out from 0.77 to 0.8 s, so the badge vanishes
    // just as it arrives and timeToScaleCallback runs.
    InsertFlight(*sequence, FlightAt, rect, destination, FlightDuration, _flyingX, _flyingY);
    sequence->Insert(FlightAt, ScaleTo(rect, 1, FlightDuration));
    sequence->Insert(FadeOutAt, Fade(*_parts.canvasGroup, 0, FadeOutDuration));
    sequence->InsertCallback(TimeToScaleAt, [callback = std::move(timeToScaleCallback)] {
        if (callback) callback();
    });
    sequence->OnComplete([this] { gameObject().SetActive(false); });
    sequence->SetOwner(*this);
    _sequence = sequence;
    return sequence;
}

} // namespace VxCore::Windows
