#pragma once
#include "engine/Tween/Ease.h"

#include <memory>

namespace Engine {
class RectTransform;
namespace Tween {
class Tweener;
}
} // namespace Engine

// Tweens of the flying icons beyond the engine's widget shortcuts. The icons fly between
// elements under different parents, so they move in canvas space.
namespace VxCore::Windows::ViewTweens {

using TweenerPtr = std::shared_ptr<Engine::Tween::Tweener>;

// Canvas-space position along one axis, the other axis left as it is at each step; owned by the rect.
TweenerPtr MovePositionX(Engine::RectTransform& rect, float to, double seconds);
TweenerPtr MovePositionY(Engine::RectTransform& rect, float to, double seconds);

// The ease of the flying icons' pop: elastic, amplitude 1.5, period 0.5.
Engine::Tween::Ease Pop();

} // namespace VxCore::Windows::ViewTweens
