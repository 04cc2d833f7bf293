#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// Fits a stretched rectangle to the screen's safe area vertically, once when created.
class SafeAreaView final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SafeAreaView>(*this);
    }

protected:
    void Awake() override;
};

} // namespace VxCore::UI
