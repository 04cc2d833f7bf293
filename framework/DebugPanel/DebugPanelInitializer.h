#pragma once
#include "engine/DI/IInjectable.h"

#include <memory>

namespace Engine::DI {
class Container;
}

namespace VxCore::DebugPanel {

class DebugPanelOptions;

// Made once by the container in development builds: creates the options page, injects it and
// registers it with the debug console.
class DebugPanelInitializer final : public Engine::DI::IInjectable {
public:
    DebugPanelInitializer();
    ~DebugPanelInitializer() override;

    Engine::DI::Container* Container = nullptr;

    void Inject(Engine::DI::Injector& injector) override;
    DebugPanelOptions* Options() const { return _options.get(); }

private:
    std::unique_ptr<DebugPanelOptions> _options;
};

} // namespace VxCore::DebugPanel
