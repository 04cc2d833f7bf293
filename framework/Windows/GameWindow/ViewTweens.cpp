/*
 * Moves an icon to a canvas-space point by running two tweens side by side, one for x and one for
 * y. InsertFlight builds both, gives each its own curve and inserts them at the same time in the
 * caller's sequence, so the path bends when the curves differ.
 */
#include "framework/Windows/GameWindow/ViewTweens.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows::ViewTweens {
namespace {
// Canvas-space position along one axis (0 is x, 1 is y), the other axis left as it is at each step.
TweenerPtr MovePosition(Engine::RectTransform& rect, int axis, float to, double seconds) {
    Engine::Ref<Engine::RectTransform> ref(rect);
    auto tweener = Engine::Tween::To(
        [ref, axis] { return ref ? (axis == 0 ? ref->Position().x : ref->Position().y) : 0.f; },
        [ref, axis](float value) {
            if (!ref) return;
            // Read afresh at each step, since the other axis may have moved meanwhile. From (10,
            // 20), x writes (15, 20), then y reads that and writes (15, 25); a position kept from
            // the start would undo the other tween's step.
            auto position = ref->Position();
            (axis == 0 ? position.x : position.y) = value;
            ref->SetPosition(position);
        },
        to, seconds);
    tweener->SetOwner(rect);
    return tweener;
}
} // namespace

void InsertFlight(Engine::Tween::Sequence& sequence, double at, Engine::RectTransform& rect,
                  Engine::Vector2 destination, double seconds, const Engine::Tween::AnimationCurve& curveX,
                  const Engine::Tween::AnimationCurve& curveY) {
    auto flyX = MovePosition(rect, 0, destination.x, seconds);
    flyX->SetEase(Engine::Tween::Ease::Curve(curveX));
    auto flyY = MovePosition(rect, 1, destination.y, seconds);
    flyY->SetEase(Engine::Tween::Ease::Curve(curveY));
    sequence.Insert(at, flyX).Insert(at, flyY);
}

Engine::Tween::Ease Pop() { return Engine::Tween::Ease::OutElastic(1.5f, 0.5f); }

} // namespace VxCore::Windows::ViewTweens
