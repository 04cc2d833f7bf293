/*
 * Builds tweens for the alpha, scale, position and colour of UI objects. Each function gives the
 * engine a getter and a setter that hold their own copy of the reference and test it on every
 * call. An empty reference therefore makes writes do nothing and reads return a neutral value, and
 * the caller need not keep its own reference while the tween runs.
 */
#include "game/Windows/WinWindow/UiTweens.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace Quadrix::UiTweens {

std::shared_ptr<Engine::Tween::Tweener> Fade(Engine::Ref<Engine::CanvasGroup> group, float to,
                                             double seconds) {
    return Engine::Tween::To([group] { return group ? group->Alpha() : 0.f; },
                             [group](float a) {
                                 if (group) group->SetAlpha(a);
                             },
                             to, seconds);
}

std::shared_ptr<Engine::Tween::Tweener> Scale(Engine::Ref<Engine::RectTransform> rect, float to,
                                              double seconds) {
    return Engine::Tween::To(
        [rect] {
            return rect ? rect->LocalScale() : Engine::Vector3{1, 1, 1};
        },
        [rect](Engine::Vector3 s) {
            if (rect) rect->SetLocalScale(s);
        },
        Engine::Vector3{to, to, 1}, seconds);
}

std::shared_ptr<Engine::Tween::Tweener> MoveAnchored(Engine::Ref<Engine::RectTransform> rect,
                                                     Engine::Vector2 to, double seconds) {
    return Engine::Tween::To([rect] { return rect ? rect->AnchoredPosition() : Engine::Vector2{}; },
                             [rect](Engine::Vector2 p) {
                                 if (rect) rect->SetAnchoredPosition(p);
                             },
                             to, seconds);
}

// Drives y alone. The setter reads x anew at each step instead of remembering it, so something
// else may move the object sideways during the tween without being overwritten.
std::shared_ptr<Engine::Tween::Tweener> MoveAnchoredY(Engine::Ref<Engine::RectTransform> rect, float to,
                                                      double seconds) {
    return Engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                             [rect](float y) {
                                 if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                             },
                             to, seconds);
}

// All of the colour is driven, alpha included, so a target with another alpha fades the image as
// well as tinting it.
std::shared_ptr<Engine::Tween::Tweener> Tint(Engine::Ref<Engine::Image> image, Engine::Color to,
                                             double seconds) {
    return Engine::Tween::To([image] { return image ? image->Color() : Engine::Color{}; },
                             [image](Engine::Color c) {
                                 if (image) image->SetColor(c);
                             },
                             to, seconds);
}

} // namespace Quadrix::UiTweens
