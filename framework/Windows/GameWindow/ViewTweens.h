#pragma once
#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"

#include <memory>

namespace Engine {
class RectTransform;
namespace Tween {
class Tweener;
class Sequence;
class AnimationCurve;
} // namespace Tween
} // namespace Engine

// Tweens of the flying icons beyond the engine's widget shortcuts. The icons fly between
// elements under different parents, so they move in canvas space.
namespace VxCore::Windows::ViewTweens {

using TweenerPtr = std::shared_ptr<Engine::Tween::Tweener>;

// Inserts at `at` the flight of rect to a canvas-space destination over `seconds`, each axis eased
// by its own curve; the tweens are owned by the rect.
void InsertFlight(Engine::Tween::Sequence& sequence, double at, Engine::RectTransform& rect,
                  Engine::Vector2 destination, double seconds, const Engine::Tween::AnimationCurve& curveX,
                  const Engine::Tween::AnimationCurve& curveY);

// The ease of the flying icons' pop: elastic, amplitude 1.5, period 0.5.
Engine::Tween::Ease Pop();

} // namespace VxCore::Windows::ViewTweens
