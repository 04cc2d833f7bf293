#pragma once
#include "engine/Core/Math.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
namespace Tween {
class Tweener;
}
} // namespace Engine

// Tweens of the common widget properties. Each one is owned by its target, so it stops
// silently when the target is destroyed.
namespace Engine::Tween {

std::shared_ptr<Tweener> Fade(CanvasGroup& group, float alpha, double duration);
// The graphic's colour alpha, its colour kept.
std::shared_ptr<Tweener> FadeColor(Graphic& graphic, float alpha, double duration);
std::shared_ptr<Tweener> ColorTo(Graphic& graphic, Color color, double duration);
std::shared_ptr<Tweener> ScaleTo(RectTransform& rect, float uniform, double duration);
std::shared_ptr<Tweener> ScaleTo(RectTransform& rect, Vector3 scale, double duration);
std::shared_ptr<Tweener> MoveTo(RectTransform& rect, Vector2 anchoredPosition, double duration);
std::shared_ptr<Tweener> MoveXTo(RectTransform& rect, float x, double duration);
std::shared_ptr<Tweener> MoveYTo(RectTransform& rect, float y, double duration);

} // namespace Engine::Tween
