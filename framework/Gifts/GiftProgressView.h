#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/AnimationCurve.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Gifts {

class GiftManager;

// The gift bar: static in the main window, animated in the win window, where a full bar plays
// the award animation and the gift flies to the target (the hint counter).
class GiftProgressView : public Engine::Component {
public:
    // The objects the view drives, bound by its template.
    struct Parts {
        Engine::Ref<Engine::CanvasGroup> group;     // the whole view
        Engine::Ref<Engine::CanvasGroup> barGroup;  // bar part: fill and label
        Engine::Ref<Engine::RectTransform> fill;    // right anchor = progress
        Engine::Ref<Engine::Text> label;            // "x_of_y"
        Engine::Ref<Engine::CanvasGroup> giftPlace; // holds the gift
        Engine::Ref<Engine::RectTransform> gift;
        Engine::Ref<Engine::CanvasGroup> giftGroup;
        Engine::Ref<Engine::Canvas> giftCanvas; // draws the gift above others while it flies
        Engine::Ref<Engine::RectTransform> giftBox;
        Engine::Ref<Engine::Image> giftBoxImage;
        Engine::Ref<Engine::CanvasGroup> giftShadow;
        Engine::Ref<Engine::RectTransform> award;
        Engine::Ref<Engine::CanvasGroup> awardGroup;
        Engine::Ref<Engine::Image> awardIcon;
        Engine::Ref<Engine::Text> awardLabel;
        Engine::Ref<Engine::RectTransform> centerPoint;
    };
    // Text of a localization key; the key itself until set.

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(Engine::CloneContext& ctx) override;

    void BindParts(const Parts& parts);
    void SetTarget(Engine::RectTransform* target) { _target = target; }
    void SetFlyCurves(Engine::Tween::AnimationCurve x, Engine::Tween::AnimationCurve y);

    void SetProgress(GiftManager& giftManager);
    void SetProgress(std::pair<int, int> progress);
    // The win window appends this to its own sequence; a full bar's award is granted now.
    std::shared_ptr<Engine::Tween::Sequence> AnimateProgress(GiftManager& giftManager);
    void SetState(int levelsCount, int targetCount);
    void ResetGiftPlace();
    void Hide();

    // The separate flight of the gift started at the end of the award animation.
    const std::shared_ptr<Engine::Tween::Sequence>& FlySequence() const { return _flySequence; }

protected:
    void Awake() override;

private:
    void SetFill(float fraction);
    void AppendAward(Engine::Tween::Sequence& sequence, GiftManager& giftManager);
    void StartFlight();

    Parts _parts;
    Engine::Ref<Engine::RectTransform> _target;
    Engine::Ref<GiftManager> _giftManager;
    Engine::Tween::AnimationCurve _flyCurveX;
    Engine::Tween::AnimationCurve _flyCurveY;
    Engine::Vector2 _giftStart{};
    std::shared_ptr<Engine::Tween::Sequence> _flySequence;
};

} // namespace VxCore::Gifts
