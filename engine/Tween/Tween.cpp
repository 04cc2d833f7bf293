/*
 * The To overloads forward to one template that builds a PropertyTweener and starts it on a lone
 * host sequence. They are plain functions so that callers can pass lambdas, from which the
 * template itself could not deduce T.
 */
#include "engine/Tween/Tween.h"

namespace Engine::Tween {
namespace {
template <typename T>
std::shared_ptr<Tweener> Play(std::function<T()> getter, std::function<void(T)> setter, T end,
                              double duration) {
    auto tweener = std::make_shared<PropertyTweener<T>>(std::move(getter), std::move(setter), end, duration);
    // Registers the host with the current runtime's manager, so a runtime must be current here.
    // The host keeps the tweener alive, and the getter is not called until the host's first
    // Advance reaches the start.
    Sequence::PlayAlone(tweener);
    return tweener;
}
} // namespace

std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                            double duration) {
    return Play(std::move(getter), std::move(setter), end, duration);
}
std::shared_ptr<Tweener> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                            double duration) {
    return Play(std::move(getter), std::move(setter), end, duration);
}
std::shared_ptr<Tweener> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                            double duration) {
    return Play(std::move(getter), std::move(setter), end, duration);
}
std::shared_ptr<Tweener> To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                            double duration) {
    return Play(std::move(getter), std::move(setter), end, duration);
}

} // namespace Engine::Tween
