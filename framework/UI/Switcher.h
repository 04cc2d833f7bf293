#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::UI {

// A two-state switch: the knob slides between two marked places while the track changes colour.
class Switcher final : public Engine::Component {
public:
    static constexpr double Duration = 0.3;

    struct Parts {
        Engine::Ref<Engine::RectTransform> pointer;
        Engine::Ref<Engine::RectTransform> pointerPositionEnable;
        Engine::Ref<Engine::RectTransform> pointerPositionDisable;
        Engine::Ref<Engine::Image> backgroundImage;
        Engine::Color backgroundColorEnable;
        Engine::Color backgroundColorDisable;
    };

    Switcher() = default;
    // The running animation stays with the original.
    Switcher(const Switcher& other);
    ~Switcher() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Switcher>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void BindParts(const Parts& parts);
    void SetState(bool value);

private:
    Engine::Ref<Engine::RectTransform> _pointer;
    Engine::Ref<Engine::RectTransform> _pointerPositionEnable;
    Engine::Ref<Engine::RectTransform> _pointerPositionDisable;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Color _backgroundColorEnable;
    Engine::Color _backgroundColorDisable;
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::UI
