#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::DebugPanel {

// F1 on the desktop opens the debug panel (development builds only: it exists only there).
class DebugPanelHotkey final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DebugPanelHotkey>(*this);
    }

protected:
    void Update() override;
};

} // namespace VxCore::DebugPanel
