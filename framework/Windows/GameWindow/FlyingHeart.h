#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "engine/Tween/AnimationCurve.h"

#include <functional>
#include <memory>

namespace Engine {
class Canvas;
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

struct FlyingHeartParts {
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> counter;
};

// A heart with its "+1" label. The extra-life dialog shows one; the hearts counter flies a copy
// of it into its own heart, and the copy removes itself when it has landed.
class FlyingHeart : public Engine::WithParts<Engine::Component, FlyingHeartParts> {
public:
    static constexpr int OverrideSortingOrder = 40;
    // Times within DoFly's sequence.
    static constexpr double FadeInDuration = 0.3;
    static constexpr double PopDuration = 0.5;
    static constexpr double LabelOutAt = 0.5;
    static constexpr double LabelOutDuration = 0.25;
    static constexpr double FlightAt = 0.7;
    static constexpr double FlightDuration = 0.3;
    static constexpr double FadeOutAt = 0.95;
    static constexpr double FadeOutDuration = 0.05;
    static constexpr double TimeToScaleAt = 0.98;

    FlyingHeart();
    FlyingHeart(const FlyingHeart& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FlyingHeart>(*this); }

    // Template wiring: its drawing layer, its opacity group and its label's opacity group.
    void SetParts(Engine::Canvas& canvas, Engine::CanvasGroup& canvasGroup, Engine::CanvasGroup& counter);
    void SetCurves(Engine::Tween::AnimationCurve flyingX, Engine::Tween::AnimationCurve flyingY);

    void Hide();
    // Drawn above everything else (its own layer) or with the rest.
    void SetOverrideSorting(bool value);
    // Pops up, flies onto the target growing or shrinking to its width, then destroys its object.
    std::shared_ptr<Engine::Tween::Sequence> DoFly(Engine::RectTransform& target,
                                                   std::function<void()> timeToScaleCallback);

private:
    Engine::Tween::AnimationCurve _flyingX;
    Engine::Tween::AnimationCurve _flyingY;
};

} // namespace VxCore::Windows
