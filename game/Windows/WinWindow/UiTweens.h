/*
 * Declares factories for tweeners that drive one property of a UI element: group alpha or scale,
 * anchored position, or image colour. Each takes the element by Ref, a target value and a duration
 * in seconds, but no start value. The engine types are only forward declared, so code that uses
 * the elements or the returned tweener needs their own headers.
 */
#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
namespace Tween {
class Tweener;
}
} // namespace Engine

namespace Quadrix::UiTweens {

// Tweeners on scene elements held by Ref: once the element is gone they read and write nothing.
std::shared_ptr<Engine::Tween::Tweener> Fade(Engine::Ref<Engine::CanvasGroup> group, float to,
                                             double seconds);
std::shared_ptr<Engine::Tween::Tweener> Scale(Engine::Ref<Engine::RectTransform> rect, float to,
                                              double seconds);
std::shared_ptr<Engine::Tween::Tweener> MoveAnchored(Engine::Ref<Engine::RectTransform> rect,
                                                     Engine::Vector2 to, double seconds);
std::shared_ptr<Engine::Tween::Tweener> MoveAnchoredY(Engine::Ref<Engine::RectTransform> rect, float to,
                                                      double seconds);
std::shared_ptr<Engine::Tween::Tweener> Tint(Engine::Ref<Engine::Image> image, Engine::Color to,
                                             double seconds);

} // namespace Quadrix::UiTweens
