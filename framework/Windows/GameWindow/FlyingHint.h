#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "engine/Tween/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

struct FlyingHintParts {
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> counter;
    Engine::Ref<Engine::Text> counterField;
};

// The "+n" hint that pops up in the middle of the screen and flies into the hint button.
class FlyingHint : public Engine::WithParts<Engine::Component, FlyingHintParts> {
public:
    // Times within DoFly's sequence.
    static constexpr double FadeInDuration = 0.3;
    static constexpr double PopDuration = 0.5;
    static constexpr float PopScale = 2;
    static constexpr double LabelOutAt = 0.3;
    static constexpr double LabelOutDuration = 0.15;
    static constexpr double FlightAt = 0.4;
    static constexpr double FlightDuration = 0.4;
    static constexpr double FadeOutAt = 0.77;
    static constexpr double FadeOutDuration = 0.03;
    static constexpr double TimeToScaleAt = 0.8;

    FlyingHint();
    FlyingHint(const FlyingHint& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FlyingHint>(*this); }

    // Template wiring: the hint's own opacity, its body, and the opacity group and text of its label.
    void SetParts(Engine::CanvasGroup& canvasGroup, Engine::Image& background, Engine::CanvasGroup& counter,
                  Engine::Text& counterField);
    void SetCurves(Engine::Tween::AnimationCurve flyingX, Engine::Tween::AnimationCurve flyingY);

    // The label shows "+count".
    void SetCount(std::int32_t count);
    void Hide();
    // Pops up where it stands and flies onto the target; timeToScaleCallback runs as it lands.
    std::shared_ptr<Engine::Tween::Sequence> DoFly(Engine::RectTransform& target,
                                                   std::function<void()> timeToScaleCallback);

private:
    Engine::Tween::AnimationCurve _flyingX;
    Engine::Tween::AnimationCurve _flyingY;
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::Windows
