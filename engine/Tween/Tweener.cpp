/*
 * Holds one animation's settings and the steps its sequence drives: Begin, Update, Finish and
 * FireComplete. While it plays alone, loops, owner and kills are passed on to its host.
 */
#include "engine/Tween/Tweener.h"

#include "engine/Core/Guarded.h"
#include "engine/Tween/Sequence.h"

#include <algorithm>

namespace Engine::Tween {

Tweener& Tweener::SetEase(Ease ease) {
    _ease = std::move(ease);
    return *this;
}

Tweener& Tweener::SetDelay(double seconds) {
    _delay = std::max(0.0, seconds);
    return *this;
}

Tweener& Tweener::SetLoops(int loops) {
    // Inside a shared sequence the call has no effect.
    if (auto parent = _parent.lock(); parent && _standalone) parent->SetLoops(loops);
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return *this;
}

Tweener& Tweener::SetOwner(const Object& owner) {
    _owner = owner.Life();
    _hasOwner = true;
    if (auto parent = _parent.lock(); parent && _standalone) parent->SetOwner(owner);
    return *this;
}

void Tweener::Kill(bool complete) {
    if (_killed) return;
    auto parent = _parent.lock();
    if (parent && _standalone) {
        // _killed stays false on this path; IsPlaying turns false through the host.
        parent->Kill(complete);
        return;
    }
    if (complete && OwnerAlive()) {
        // Finish needs a start value, so a tweener that has not started yet captures one first.
        if (!_captured) Begin();
        Finish();
        FireComplete();
    }
    _killed = true;
}

bool Tweener::IsPlaying() const {
    const auto parent = _parent.lock();
    return !_killed && parent && parent->IsPlaying();
}

void Tweener::Begin() {
    if (!_captured) Capture();
    _captured = true;
    // Puts the property back to its start value when a loop repeats.
    Apply(_ease.Evaluate(0));
}

void Tweener::Update(double localTime) {
    // 1.5 seconds into a duration of 2 gives 0.75; a zero duration counts as done.
    const double t = _duration > 0 ? std::clamp(localTime / _duration, 0.0, 1.0) : 1.0;
    Apply(_ease.Evaluate(static_cast<float>(t)));
}

void Tweener::Finish() { Apply(_ease.Evaluate(1)); }

void Tweener::FireComplete() {
    if (_onComplete && OwnerAlive()) RunGuarded(_onComplete, "tween completion");
}

} // namespace Engine::Tween
