#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <memory>

namespace Engine {
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::UI {

struct BlinkerParts {
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

// Blinks a group on and off while enabled.
class Blinker final : public Engine::WithParts<Engine::Component, BlinkerParts> {
public:
    Blinker() = default;
    // The running blink stays with the original.
    Blinker(const Blinker& other) : WithParts(other), _frequency(other._frequency) {}
    ~Blinker() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Blinker>(*this); }

    void SetCanvasGroup(Engine::CanvasGroup& group);
    // Blinks per second.
    void SetFrequency(float frequency) { _frequency = frequency; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _frequency = 1;
    std::shared_ptr<Engine::Tween::Sequence> _blinkSequence;
};

} // namespace VxCore::UI
