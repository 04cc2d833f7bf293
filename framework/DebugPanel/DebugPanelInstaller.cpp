/*
 * Binds the console and the panel's initializer as single instances, or nothing outside
 * development builds.
 */
#include "framework/DebugPanel/DebugPanelInstaller.h"

#include "engine/DI/Container.h"
#include "framework/DebugPanel/DebugPanelInitializer.h"
#include "framework/UI/DevObject.h"
#include "services/DebugConsole/DebugConsole.h"

namespace VxCore::DebugPanel {

void DebugPanelInstaller::InstallBindings(Engine::DI::Container& container) {
    if (!UI::DevObject::DevelopmentBuild()) return;
    container.Bind<Services::DebugConsole::DebugConsole>()
        .To<Services::DebugConsole::DebugConsole>()
        .AsSingle();
    // NonLazy has the container create the initializer without a request for it, which is what
    // registers the options.
    container.Bind<DebugPanelInitializer>().To<DebugPanelInitializer>().AsSingle().NonLazy();
}

} // namespace VxCore::DebugPanel
