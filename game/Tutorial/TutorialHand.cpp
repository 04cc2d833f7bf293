/*
 * Shows a hand that fades in beside its target, slides onto it and then repeats a pressing motion
 * until stopped. Two transforms share the work: FollowTarget places this component's own transform
 * on the target, while the animation moves and scales the hand image. Callers set the target first
 * and then start the animation.
 */
#include "game/Tutorial/TutorialHand.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Sequence.h"

namespace Quadrix::Windows {
namespace {
constexpr double AppearDelay = 0.5;
constexpr double AppearDuration = 0.4;
constexpr double PressHold = 0.5;
constexpr float PressScale = 0.8f;
constexpr double PressDuration = 0.2;
constexpr double PressPause = 1.3;
} // namespace

TutorialHand::TutorialHand(const TutorialHand& other) : WithParts(other) {}

void TutorialHand::SetParts(Engine::RectTransform& hand, Engine::CanvasGroup& handCanvasGroup) {
    _parts.hand = &hand;
    _parts.handCanvasGroup = &handCanvasGroup;
}

bool TutorialHand::Shown() const { return _parts.hand && _parts.hand->gameObject().ActiveSelf(); }

void TutorialHand::SetToObject(Engine::RectTransform* target, float) {
    _target = target;
    // Has no effect while the hand is hidden; StartAnimation places it again once the image is
    // active.
    FollowTarget();
}

void TutorialHand::Update() { FollowTarget(); }

void TutorialHand::FollowTarget() {
    if (!Shown()) return;
    Engine::RectTransform* target = _target.Get();
    if (!target || !target->gameObject().ActiveInHierarchy()) {
        // The element pointed at is gone: nothing to point at.
        if (_parts.hand) _parts.hand->gameObject().SetActive(false);
        return;
    }
    // The target's centre is converted from its local space to canvas space, so the target's pivot
    // and parents do not matter.
    transform().SetPosition(target->LocalToCanvas().Apply(target->LocalRect().Center()));
}

void TutorialHand::StartAnimation() {
    if (!_parts.hand || !_parts.handCanvasGroup) return;
    _parts.hand->gameObject().SetActive(true);
    _parts.handCanvasGroup->SetAlpha(0);
    _parts.hand->SetLocalScale(1);
    _parts.hand->SetAnchoredPosition({StartX, StartY});
    FollowTarget();
    // Ends an earlier run, including an endless press loop, before its handle is replaced.
    StopAnimation();
    _moveSequence = Engine::Tween::Sequence::Create();
    _moveSequence->SetOwner(*this);
    _moveSequence->AppendInterval(AppearDelay);
    _moveSequence->Append(Engine::Tween::Fade(*_parts.handCanvasGroup, 1, AppearDuration));
    _moveSequence->Join(Engine::Tween::MoveTo(*_parts.hand, {0, 0}, AppearDuration));
    _moveSequence->AppendInterval(PressHold);
    // Pressing starts 1.4 seconds in: 0.5 of delay, 0.4 of fade and slide together, and 0.5 of
    // hold.
    _moveSequence->AppendCallback([this] { StartPressing(); });
}

void TutorialHand::StartPressing() {
    if (!_parts.hand) return;
    _moveSequence = Engine::Tween::Sequence::Create();
    _moveSequence->SetOwner(*this);
    _moveSequence->Append(Engine::Tween::ScaleTo(*_parts.hand, PressScale, PressDuration));
    _moveSequence->Append(Engine::Tween::ScaleTo(*_parts.hand, 1, PressDuration));
    _moveSequence->AppendInterval(PressPause);
    // Repeats without end. One round lasts 1.7 seconds: 0.2 down to 0.8 scale, 0.2 back to full
    // size, and a 1.3 pause.
    _moveSequence->SetLoops(-1);
}

void TutorialHand::StopAnimation() {
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence.reset();
}

void TutorialHand::Hide() {
    StopAnimation();
    if (_parts.hand) _parts.hand->gameObject().SetActive(false);
}

} // namespace Quadrix::Windows
