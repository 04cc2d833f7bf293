#include "framework/Windows/GameWindow/ViewTweens.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows::ViewTweens {
namespace {
// Axis 0 is x, 1 is y.
TweenerPtr MovePosition(Engine::RectTransform& rect, int axis, float to, double seconds) {
    Engine::Ref<Engine::RectTransform> ref(rect);
    auto tweener = Engine::Tween::To(
        [ref, axis] { return ref ? (axis == 0 ? ref->Position().x : ref->Position().y) : 0.f; },
        [ref, axis](float value) {
            if (!ref) return;
            auto position = ref->Position();
            (axis == 0 ? position.x : position.y) = value;
            ref->SetPosition(position);
        },
        to, seconds);
    tweener->SetOwner(rect);
    return tweener;
}
} // namespace

TweenerPtr MovePositionX(Engine::RectTransform& rect, float to, double seconds) {
    return MovePosition(rect, 0, to, seconds);
}

TweenerPtr MovePositionY(Engine::RectTransform& rect, float to, double seconds) {
    return MovePosition(rect, 1, to, seconds);
}

Engine::Tween::Ease Pop() { return Engine::Tween::Ease::OutElastic(1.5f, 0.5f); }

} // namespace VxCore::Windows::ViewTweens
