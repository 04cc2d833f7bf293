#pragma once
#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/PropertyTweener.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweener.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Engine::Tween {

// A tweener from the getter's value (read when it starts) to end over duration
// seconds; it plays on its own from the next tween stage unless appended to a sequence first.
std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                            double duration);
std::shared_ptr<Tweener> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                            double duration);
std::shared_ptr<Tweener> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                            double duration);
std::shared_ptr<Tweener> To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                            double duration);

// Sequences (lone tweeners included) still playing in the current runtime.
std::size_t PlayingCount();

} // namespace Engine::Tween
