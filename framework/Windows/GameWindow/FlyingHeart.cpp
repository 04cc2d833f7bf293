/*
 * Flies a heart to a target and then destroys the heart's own object. DoFly sets the starting look
 * and returns one sequence: fade and pop in, flight along the two curves while scaling to the
 * target's width, then fade out. The caller's callback fires at its own fixed time within it. The
 * parts have to be bound before DoFly is called.
 */
#include "framework/Windows/GameWindow/FlyingHeart.h"

#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"
#include "framework/Windows/GameWindow/FlightCurves.h"
#include "framework/Windows/GameWindow/ViewTweens.h"

namespace VxCore::Windows {
using Engine::Tween::Sequence;
using namespace ViewTweens;
using Engine::Tween::Fade;
using Engine::Tween::ScaleTo;

FlyingHeart::FlyingHeart() : _flyingX(FlightCurves::Horizontal()), _flyingY(FlightCurves::Vertical()) {}

// The curves are copied along with the parts, so a clone flies the same path as a heart customised
// through SetCurves.
FlyingHeart::FlyingHeart(const FlyingHeart& other)
    : WithParts(other), _flyingX(other._flyingX), _flyingY(other._flyingY) {}

void FlyingHeart::SetParts(Engine::Canvas& canvas, Engine::CanvasGroup& canvasGroup,
                           Engine::CanvasGroup& counter) {
    _parts.canvas = canvas;
    _parts.canvasGroup = canvasGroup;
    _parts.rectTransform = transform();
    _parts.counter = counter;
}

void FlyingHeart::SetCurves(Engine::Tween::AnimationCurve flyingX, Engine::Tween::AnimationCurve flyingY) {
    _flyingX = std::move(flyingX);
    _flyingY = std::move(flyingY);
}

// Only deactivates the object, so DoFly can still bring it back.
void FlyingHeart::Hide() { gameObject().SetActive(false); }

void FlyingHeart::SetOverrideSorting(bool value) {
    if (!_parts.canvas) return;
    _parts.canvas->SetOverrideSorting(value);
    // The raised order applies only while overriding is on; switching it off puts the order back
    // to 0.
    _parts.canvas->SetSortingOrder(value ? OverrideSortingOrder : 0);
}

std::shared_ptr<Sequence> FlyingHeart::DoFly(Engine::RectTransform& target,
                                             std::function<void()> timeToScaleCallback) {
    gameObject().SetActive(true);
    auto& rect = _parts.rectTransform ? *_parts.rectTransform : transform();
    // canvasGroup is required here, whereas counter is optional and a missing rectTransform falls
    // back to the component's own transform.
    _parts.canvasGroup->SetAlpha(0);
    rect.SetLocalScale(0.5f);

    // The destination is read once, so a target that moves during the flight is not followed.
    const Engine::Vector2 destination = target.Position();
    const float ownWidth = rect.Width();
    // A heart 60 wide flying to a target 30 wide lands at scale 0.5. A width of 0 would divide by
    // zero, so the scale then stays 1.
    const float landingScale = ownWidth > 0 ? target.Width() / ownWidth : 1;
    auto pop = ScaleTo(rect, 1, PopDuration);
    pop->SetEase(Pop());

    auto sequence = Sequence::Create();
    sequence->Insert(0, Fade(*_parts.canvasGroup, 1, FadeInDuration)).Insert(0, pop);
    if (_parts.counter) sequence->Insert(LabelOutAt, Fade(*_parts.counter, 0, LabelOutDuration));
    InsertFlight(*sequence, FlightAt, rect, destination, FlightDuration, _flyingX, _flyingY);
    // Same start and length as the flight, so the heart reaches the target's size just as it
    // arrives.
    sequence->Insert(FlightAt, ScaleTo(rect, landingScale, FlightDuration));
    sequence->Insert(FadeOutAt, Fade(*_parts.canvasGroup, 0, FadeOutDuration));
    sequence->InsertCallback(TimeToScaleAt, [callback = std::move(timeToScaleCallback)] {
        if (callback) callback();
    });
    // One instance makes one flight: once the sequence completes the object is destroyed, and
    // callers must not keep using it.
    sequence->OnComplete([this] { Engine::Destroy(gameObject()); });
    sequence->SetOwner(*this);
    return sequence;
}

} // namespace VxCore::Windows
