#pragma once
#include "engine/Scene/Component.h"

namespace VxCore {

// Placed in the first scene: creates the main manager from the template
// "ProjectMainManager" and then removes itself.
class MainManagerInstaller final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<MainManagerInstaller>(*this);
    }

protected:
    // Throws MainManagerError when the template is missing or has no configuration.
    void Awake() override;
};

} // namespace VxCore
