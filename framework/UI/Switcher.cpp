/*
 * Animates a switch towards the state it is given. SetState builds one sequence in which the
 * colour change and the slide both start at time 0, and skips whichever has no parts bound. The
 * instance keeps that sequence so the next change or its own destruction can kill it. The state
 * itself is not stored, so the caller has to remember it.
 */
#include "framework/UI/Switcher.h"

#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace VxCore::UI {

// _sequence starts out null here, so destroying a clone cannot kill the original's animation.
Switcher::Switcher(const Switcher& other) : WithParts(other) {}

Switcher::~Switcher() {
    if (_sequence) _sequence->Kill();
}

void Switcher::SetState(bool value) {
    // A quick second press replaces the running slide instead of fighting it.
    if (_sequence) _sequence->Kill();
    _sequence = Engine::Tween::Sequence::Create();
    _sequence->SetOwner(*this);
    if (_parts.backgroundImage) {
        // The lambdas hold their own reference and test it on each use, because they run after
        // this method has returned.
        Engine::Ref<Engine::Image> image = _parts.backgroundImage;
        _sequence->Insert(
            0, Engine::Tween::To([image] { return image ? image->Color() : Engine::Color{}; },
                                 [image](Engine::Color c) {
                                     if (image) image->SetColor(c);
                                 },
                                 value ? _parts.backgroundColorEnable : _parts.backgroundColorDisable,
                                 Duration));
    }
    const auto& place = value ? _parts.pointerPositionEnable : _parts.pointerPositionDisable;
    if (_parts.pointer && place) {
        Engine::Ref<Engine::RectTransform> pointer = _parts.pointer;
        // The target is read once, so moving the marker during a slide does not redirect it.
        const float x = place->AnchoredPosition().x;
        _sequence->Insert(
            0, Engine::Tween::To([pointer] { return pointer ? pointer->AnchoredPosition().x : 0.f; },
                                 [pointer](float v) {
                                     if (pointer)
                                         pointer->SetAnchoredPosition({v, pointer->AnchoredPosition().y});
                                 },
                                 x, Duration));
    }
}

} // namespace VxCore::UI
