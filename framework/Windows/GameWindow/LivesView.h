#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "engine/Tween/AnimationCurve.h"
#include "framework/GameplayStrategy/ILivesView.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

struct LivesViewParts {
    Engine::Ref<Engine::RectTransform> plate;
    Engine::Ref<Engine::Text> livesCounter;
    Engine::Ref<Engine::RectTransform> heart;
    Engine::Ref<Engine::CanvasGroup> heartCanvasGroup;
    Engine::Ref<Engine::RectTransform> heart2;
};

// The hearts counter: a heart and the count on a plate. A lost heart shrinks away while a second
// heart slides in; a regained one flies in from the extra-life dialog and bumps the plate.
class LivesView : public Engine::WithParts<Engine::Component, LivesViewParts>,
                  public GameplayStrategy::ILivesView {
public:
    static constexpr float Heart2StartX = -35;
    static constexpr double SpendDuration = 0.35;
    static constexpr double SpendChangeAt = 0.2;
    static constexpr double Heart2SlideDuration = 0.3;
    static constexpr double FlightDelay = 0.05;
    static constexpr float PlateBumpScale = 1.15f;
    static constexpr double PlateBumpHalf = 0.1;

    LivesView();
    LivesView(const LivesView& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LivesView>(*this); }
    void SetHeart2ScaleAnimationCurve(Engine::Tween::AnimationCurve curve) {
        _heart2ScaleAnimationCurve = curve;
    }

    void SetLives(std::int32_t count) override;
    void DoSpendLifeAnimation(std::function<void()> timeToChangeCallback) override;
    // heart: a FlyingHeart (the extra-life dialog's); anything else only runs the callback.
    void DoAddLifeAnimation(Engine::Object* heart, std::function<void()> callback) override;

private:
    void BumpPlate(std::function<void()> callback);

    Engine::Tween::AnimationCurve _heart2ScaleAnimationCurve;
    std::shared_ptr<Engine::Tween::Sequence> _spendSequence;
};

} // namespace VxCore::Windows
