#pragma once
#include "engine/DI/Installer.h"

namespace VxCore::DebugPanel {

// Binds the debug console and its options page in development builds (RT_DEV or the "development"
// setting); in any other build it binds nothing.
class DebugPanelInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace VxCore::DebugPanel
