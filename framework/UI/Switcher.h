#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::UI {

struct SwitcherParts {
    Engine::Ref<Engine::RectTransform> pointer;
    Engine::Ref<Engine::RectTransform> pointerPositionEnable;
    Engine::Ref<Engine::RectTransform> pointerPositionDisable;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Color backgroundColorEnable;
    Engine::Color backgroundColorDisable;
};

// A two-state switch: the knob slides between two marked places while the track changes colour.
class Switcher final : public Engine::WithParts<Engine::Component, SwitcherParts> {
public:
    static constexpr double Duration = 0.3;

    Switcher() = default;
    // The running animation stays with the original.
    Switcher(const Switcher& other);
    ~Switcher() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Switcher>(*this); }

    void BindParts(const Parts& parts) { _parts = parts; }
    void SetState(bool value);

private:
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::UI
