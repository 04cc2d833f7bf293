#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// Marks an object that exists only for development (such as the developer tools of a window):
// outside a development build it deactivates its object when created.
class DevObject final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DevObject>(*this); }

    // Built with RT_DEV, or run with the "development" setting on.
    static bool DevelopmentBuild();

protected:
    void Awake() override;
};

} // namespace VxCore::UI
