/*
 * Shows the number of hearts and animates losing and regaining one. Neither animation changes the
 * number itself: each runs the caller's callback at the moment the change should be seen, and
 * SetLives writes the text. A loss plays on the view's own two hearts, while a gain flies a copy
 * of the dialog's heart here and then bumps the plate.
 */
#include "framework/Windows/GameWindow/LivesView.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"
#include "framework/Windows/GameWindow/FlightCurves.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/GameWindow/ViewTweens.h"

#include <string>

namespace VxCore::Windows {
using Engine::Tween::Ease;
using Engine::Tween::Sequence;
using namespace ViewTweens;
using Engine::Tween::Fade;
using Engine::Tween::MoveXTo;
using Engine::Tween::ScaleTo;

LivesView::LivesView() : _heart2ScaleAnimationCurve(FlightCurves::HeartPop()) {}

// The copy starts with no spend sequence, so a loss shown on it does not cut short the source's
// animation.
LivesView::LivesView(const LivesView& other)
    : WithParts(other), _heart2ScaleAnimationCurve(other._heart2ScaleAnimationCurve) {}

void LivesView::SetLives(std::int32_t count) {
    if (_parts.livesCounter) _parts.livesCounter->SetText(std::to_string(count));
}

void LivesView::DoSpendLifeAnimation(std::function<void()> timeToChangeCallback) {
    // A heart lost while the last one still animates: the earlier one ends at once, callback included.
    if (_spendSequence && _spendSequence->IsPlaying()) _spendSequence->Kill(true);
    auto sequence = Sequence::Create();
    if (_parts.heart && _parts.heartCanvasGroup) {
        sequence->Insert(0, ScaleTo(*_parts.heart, 0.5f, SpendDuration))
            .Insert(0, Fade(*_parts.heartCanvasGroup, 0, SpendDuration));
    }
    // Inserted whether or not the hearts are wired, so the caller is told of the change even
    // without visuals.
    sequence->InsertCallback(SpendChangeAt, [callback = std::move(timeToChangeCallback)] {
        if (callback) callback();
    });
    // The second heart slides in from x -35 to 0 between 0.2 and 0.5 s, while the first is still
    // fading until 0.35 s. Its own y is kept.
    if (_parts.heart2) {
        _parts.heart2->SetAnchoredPosition({Heart2StartX, _parts.heart2->AnchoredPosition().y});
        _parts.heart2->SetLocalScale(0.5f);
        _parts.heart2->gameObject().SetActive(true);
        auto grow = ScaleTo(*_parts.heart2, 1, Heart2SlideDuration);
        grow->SetEase(Ease::Curve(_heart2ScaleAnimationCurve));
        sequence->Insert(SpendChangeAt, MoveXTo(*_parts.heart2, 0, Heart2SlideDuration))
            .Insert(SpendChangeAt, grow);
    }
    // The second heart stands in for the first until the end; then the first is restored and the
    // second hidden, which also readies both for the next loss.
    sequence->OnComplete([this] {
        if (_parts.heartCanvasGroup) _parts.heartCanvasGroup->SetAlpha(1);
        if (_parts.heart) _parts.heart->SetLocalScale(1);
        if (_parts.heart2) _parts.heart2->gameObject().SetActive(false);
    });
    sequence->SetOwner(*this);
    _spendSequence = std::move(sequence);
}

void LivesView::DoAddLifeAnimation(Engine::Object* heart, std::function<void()> callback) {
    // The cast gives null for a null heart as well as for another type; either way the callback
    // runs at once.
    auto* source = dynamic_cast<FlyingHeart*>(heart);
    if (!source || !_parts.heart) {
        if (callback) callback();
        return;
    }
    FlyingHeart& copy = Engine::Instantiate(*source, &gameObject());
    // The copy starts exactly where the dialog's heart is seen, and the dialog's own heart is left
    // in place.
    copy.transform().SetPosition(source->transform().Position());
    copy.SetOverrideSorting(true);
    copy.Hide();

    // A Ref rather than a plain reference, because the copy may be gone when the delay ends; the
    // callback then runs without a flight.
    Engine::Ref<FlyingHeart> flying(copy);
    auto delay = Sequence::Create();
    delay->AppendInterval(FlightDelay)
        .AppendCallback([this, flying, callback = std::move(callback)]() mutable {
            if (!flying || !_parts.heart) {
                if (callback) callback();
                return;
            }
            flying->DoFly(*_parts.heart, [this, callback = std::move(callback)]() mutable {
                BumpPlate(std::move(callback));
            });
        });
    delay->SetOwner(*this);
}

void LivesView::BumpPlate(std::function<void()> callback) {
    auto bump = Sequence::Create();
    if (_parts.plate) bump->Append(ScaleTo(*_parts.plate, PlateBumpScale, PlateBumpHalf));
    // With a plate the callback runs at the peak of the bump, 0.1 s in, and the plate shrinks back
    // by 0.2 s. With no plate nothing comes before it in the sequence.
    bump->AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    if (_parts.plate) bump->Append(ScaleTo(*_parts.plate, 1, PlateBumpHalf));
    bump->SetOwner(*this);
}

} // namespace VxCore::Windows
