#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// Keeps the screen's aspect (pixel height / pixel width) for layouts that depend on it.
class AspectRatio final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AspectRatio>(*this); }

    float Aspect() const { return _aspect; }

protected:
    void Update() override;

private:
    float _aspect = 0;
};

} // namespace VxCore::UI
