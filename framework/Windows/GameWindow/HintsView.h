#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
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

// The hint button: the stock on its counter, or, with no hints left, a video badge offering
// "+count_hint_for_reward" that becomes tappable once a rewarded video is ready (polled every second).
class HintsView : public Engine::Component, public GameplayStrategy::IHintsView {
public:
    static constexpr double VideoPollInterval = 1;
    static constexpr double FlightDelay = 0.05;
    static constexpr float PulseScale = 1.15f;
    static constexpr double PulseHalf = 0.15;

    struct Parts {
        Engine::RectTransform* content;
        Engine::Button* button;
        Engine::Image* background;
        Engine::CanvasGroup* counterCanvasGroup;
        Engine::Text* hintsCounter;
        Engine::GameObject* adsIcon;
        FlyingHint* flyingHint;
        // Where the add animation's hint appears and where it lands.
        Engine::RectTransform* centerScreenPos;
        Engine::RectTransform* targetPoint;
    };

    HintsView() = default;
    HintsView(const HintsView& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HintsView>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;
    void SetParts(const Parts& parts);

    void SetHints(std::int32_t count) override;
    void DoAddHintAnimation(std::int32_t count) override;
    // The hint button (the desktop's H key taps it).
    Engine::Button* HintButton() const { return _button.Get(); }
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

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::CanvasGroup> _counterCanvasGroup;
    Engine::Ref<Engine::Text> _hintsCounter;
    Engine::Ref<Engine::GameObject> _adsIcon;
    Engine::Ref<FlyingHint> _flyingHint;
    Engine::Ref<Engine::RectTransform> _centerScreenPos;
    Engine::Ref<Engine::RectTransform> _targetPoint;
    std::function<void()> _buttonClickHandler;
    Engine::RoutineHandle _videoWait;
};

} // namespace VxCore::Windows
