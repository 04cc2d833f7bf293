/*
 * Creates the debug options, hands them to the console and adds a "DebugPanel" object that listens
 * for the hotkey.
 */
#include "framework/DebugPanel/DebugPanelInitializer.h"

#include "engine/DI/Container.h"
#include "engine/Scene/GameObject.h"
#include "framework/DebugPanel/DebugPanelHotkey.h"
#include "framework/DebugPanel/DebugPanelOptions.h"
#include "services/DebugConsole/DebugConsole.h"

namespace VxCore::DebugPanel {

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// DebugPanelOptions type.
DebugPanelInitializer::DebugPanelInitializer() = default;
DebugPanelInitializer::~DebugPanelInitializer() = default;

void DebugPanelInitializer::Inject(Engine::DI::Injector& injector) {
    Container = &injector.GetContainer();
    auto& console = injector.Get<Services::DebugConsole::DebugConsole>();
    _options = std::make_unique<DebugPanelOptions>();
    _options->Inject(injector);
    // The described callbacks point into _options, which must therefore outlive their use.
    console.AddOptions(_options->Describe());
    Engine::GameObject::Create("DebugPanel").AddComponent<DebugPanelHotkey>();
}

} // namespace VxCore::DebugPanel
