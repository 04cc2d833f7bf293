/*
 * Each function describes a widget property as a getter and a setter, and Property wraps both
 * around a Ref and passes them to To. To puts the tweener on a sequence of its own at once, so it
 * plays even if the caller drops the returned handle. The getter runs when the tweener starts, not
 * when the shortcut is called.
 */
#include "engine/Scene/TweenShortcuts.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace Engine::Tween {
namespace {

// A tweener over one property of a component, read and written through a Ref so a
// destroyed target is never touched.
template <typename Target, typename Value, typename Get, typename Set>
std::shared_ptr<Tweener> Property(Target& target, Value end, double duration, Get get, Set set) {
    Ref<Target> ref(target);
    // Naming the std::function types selects the To overload that belongs to Value. With the
    // target gone the getter yields Value{}, which goes nowhere because the setter then does
    // nothing.
    auto tweener = To(std::function<Value()>([ref, get] { return ref ? get(*ref) : Value{}; }),
                      std::function<void(Value)>([ref, set](Value v) {
                          if (ref) set(*ref, v);
                      }),
                      end, duration);
    // The tweener already has its lone host here, so SetOwner passes the owner on to that host,
    // which ends at its next Advance once the target has died.
    tweener->SetOwner(target);
    return tweener;
}

} // namespace

std::shared_ptr<Tweener> Fade(CanvasGroup& group, float alpha, double duration) {
    return Property(
        group, alpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<Tweener> FadeColor(Graphic& graphic, float alpha, double duration) {
    // The colour is read again at each step, so changes to its other channels during the fade
    // survive.
    return Property(
        graphic, alpha, duration, [](Graphic& g) { return g.Color().a; },
        [](Graphic& g, float a) { g.SetColor(g.Color().WithAlpha(a)); });
}

std::shared_ptr<Tweener> ColorTo(Graphic& graphic, Color color, double duration) {
    return Property(
        graphic, color, duration, [](Graphic& g) { return g.Color(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

std::shared_ptr<Tweener> ScaleTo(RectTransform& rect, float uniform, double duration) {
    // Depth is driven to 1, not to uniform: 1.2 becomes {1.2, 1.2, 1}.
    return ScaleTo(rect, Vector3{uniform, uniform, 1}, duration);
}

std::shared_ptr<Tweener> ScaleTo(RectTransform& rect, Vector3 scale, double duration) {
    return Property(
        rect, scale, duration, [](RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, Vector3 s) { r.SetLocalScale(s); });
}

std::shared_ptr<Tweener> MoveTo(RectTransform& rect, Vector2 anchoredPosition, double duration) {
    return Property(
        rect, anchoredPosition, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

std::shared_ptr<Tweener> MoveXTo(RectTransform& rect, float x, double duration) {
    return Property(
        rect, x, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float v) {
            // y is read at each step, so a MoveYTo can run on the same rect at the same time; a
            // MoveTo would compete, since it writes both axes.
            r.SetAnchoredPosition({v, r.AnchoredPosition().y});
        });
}

std::shared_ptr<Tweener> MoveYTo(RectTransform& rect, float y, double duration) {
    return Property(
        rect, y, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, v});
        });
}

} // namespace Engine::Tween
