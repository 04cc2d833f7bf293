/*
 * Runs an endless sequence that switches a canvas group's alpha between 0 and 1, built on enable
 * and killed on disable or destruction.
 */
#include "framework/UI/Blinker.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Tween/Sequence.h"

namespace VxCore::UI {

Blinker::~Blinker() {
    if (_blinkSequence) _blinkSequence->Kill();
}

void Blinker::SetCanvasGroup(Engine::CanvasGroup& group) { _parts.canvasGroup = &group; }

void Blinker::OnEnable() {
    // Half a blink in seconds: a frequency of 2 gives 0.25 hidden, then 0.25 shown. It is worked
    // out only here, so a new frequency shows from the next enable.
    const double half = 0.5 / _frequency;
    Engine::Ref<Engine::CanvasGroup> group = _parts.canvasGroup;
    auto setAlpha = [group](float alpha) {
        return [group, alpha] {
            if (group) group->SetAlpha(alpha);
        };
    };
    _blinkSequence = Engine::Tween::Sequence::Create();
    _blinkSequence->AppendCallback(setAlpha(0))
        .AppendInterval(half)
        .AppendCallback(setAlpha(1))
        .AppendInterval(half)
        .SetLoops(-1)
        .SetOwner(*this);
}

void Blinker::OnDisable() {
    if (_blinkSequence) _blinkSequence->Kill();
    _blinkSequence.reset();
}

} // namespace VxCore::UI
