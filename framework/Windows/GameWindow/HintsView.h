#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "framework/GameplayStrategy/IHintsView.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

class FlyingHint;

struct HintsViewParts {
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::CanvasGroup> counterCanvasGroup;
    Engine::Ref<Engine::Text> hintsCounter;
    Engine::Ref<Engine::GameObject> adsIcon;
    Engine::Ref<FlyingHint> flyingHint;
    // Where the add animation's hint appears and where it lands.
    Engine::Ref<Engine::RectTransform> centerScreenPos;
    Engine::Ref<Engine::RectTransform> targetPoint;
};

// The hint button: the stock on its counter, or, with no hints left, a video badge offering
// "+count_hint_for_reward" that becomes tappable once a rewarded video is ready (polled every second).
class HintsView : public Engine::WithParts<Engine::Component, HintsViewParts>,
                  public GameplayStrategy::IHintsView {
public:
    static constexpr double VideoPollInterval = 1;
    static constexpr double FlightDelay = 0.05;
    static constexpr float PulseScale = 1.15f;
    static constexpr double PulseHalf = 0.15;

    HintsView() = default;
    HintsView(const HintsView& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HintsView>(*this); }

    void SetHints(std::int32_t count) override;
    void DoAddHintAnimation(std::int32_t count) override;
    // The hint button (the desktop's H key taps it).
    Engine::Button* HintButton() const { return _parts.button.Get(); }
    void SetButtonClickHandler(std::function<void()> handler) override {
        _buttonClickHandler = std::move(handler);
    }

    bool WaitingForVideo() const { return _videoWait.IsRunning(); }

protected:
    void Awake() override;

private:
    Engine::Routine WaitForVideo();
    void ShowVideoOffer(bool available);
    void Pulse();

    std::function<void()> _buttonClickHandler;
    Engine::RoutineHandle _videoWait;
};

} // namespace VxCore::Windows
