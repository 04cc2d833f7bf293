#include "framework/Windows/GameWindow/ViewTweens.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

#include <functional>

namespace VxCore::Windows::ViewTweens {
namespace {
using Engine::Vector2;
using Engine::Vector3;

template <typename T, typename V, typename Getter, typename Setter>
TweenerPtr Owned(T& target, Getter get, Setter set, V to, double seconds) {
    Engine::Ref<T> ref(target);
    auto tweener = Engine::Tween::To(std::function<V()>([ref, get] { return ref ? get(*ref) : V{}; }),
                                     std::function<void(V)>([ref, set](V value) {
                                         if (ref) set(*ref, value);
                                     }),
                                     to, seconds);
    tweener->SetOwner(target);
    return tweener;
}
} // namespace

TweenerPtr Fade(Engine::CanvasGroup& group, float to, double seconds) {
    return Owned(
        group, [](Engine::CanvasGroup& g) { return g.Alpha(); },
        [](Engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, to, seconds);
}

TweenerPtr Scale(Engine::RectTransform& rect, float to, double seconds) {
    return Owned(
        rect, [](Engine::RectTransform& r) { return r.LocalScale(); },
        [](Engine::RectTransform& r, Vector3 s) { r.SetLocalScale(s); }, Vector3{to, to, 1}, seconds);
}

TweenerPtr MoveX(Engine::RectTransform& rect, float to, double seconds) {
    return Owned(
        rect, [](Engine::RectTransform& r) { return r.Position().x; },
        [](Engine::RectTransform& r, float x) {
            r.SetPosition({x, r.Position().y});
        },
        to, seconds);
}

TweenerPtr MoveY(Engine::RectTransform& rect, float to, double seconds) {
    return Owned(
        rect, [](Engine::RectTransform& r) { return r.Position().y; },
        [](Engine::RectTransform& r, float y) {
            r.SetPosition({r.Position().x, y});
        },
        to, seconds);
}

TweenerPtr AnchoredX(Engine::RectTransform& rect, float to, double seconds) {
    return Owned(
        rect, [](Engine::RectTransform& r) { return r.AnchoredPosition().x; },
        [](Engine::RectTransform& r, float x) {
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        },
        to, seconds);
}

Engine::Tween::Ease Pop() { return Engine::Tween::Ease::OutElastic(1.5f, 0.5f); }

} // namespace VxCore::Windows::ViewTweens
