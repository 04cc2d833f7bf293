#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// Spins its object about the z axis (spinners, rays behind a reward).
class Rotation final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Rotation>(*this); }

    // Degrees per second, counter-clockwise.
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void Update() override;

private:
    float _speed = 0;
};

} // namespace VxCore::UI
