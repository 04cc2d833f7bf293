#pragma once
#include "engine/Tween/Ease.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class RectTransform;
namespace Tween {
class Tweener;
}
} // namespace Engine

// Tweeners of the game window's counters and flying icons. Each is owned by its target, so a
// destroyed element never receives a late value.
namespace VxCore::Windows::ViewTweens {

using TweenerPtr = std::shared_ptr<Engine::Tween::Tweener>;

TweenerPtr Fade(Engine::CanvasGroup& group, float to, double seconds);
// Uniform scale of x and y.
TweenerPtr Scale(Engine::RectTransform& rect, float to, double seconds);
// Canvas-space position along one axis, the other axis left as it is at each step.
TweenerPtr MoveX(Engine::RectTransform& rect, float to, double seconds);
TweenerPtr MoveY(Engine::RectTransform& rect, float to, double seconds);
TweenerPtr AnchoredX(Engine::RectTransform& rect, float to, double seconds);

// The ease of the flying icons' pop: elastic, amplitude 1.5, period 0.5.
Engine::Tween::Ease Pop();

} // namespace VxCore::Windows::ViewTweens
