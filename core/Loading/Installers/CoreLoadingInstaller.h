#pragma once
#include "core/Installers/PrefabInstaller.h"
#include "core/Loading/Loading/CoreLoader.h"

namespace Modules::Core::Loading::Scripts::Installers {

// The loader from its template, the waiters controller (single, eager; not started by itself) and
// the per-waiter time-out.
class CoreLoadingInstaller final : public Ostrel::Core::Installers::PrefabInstallerOf<Loading::CoreLoader> {
public:
    // The time-out comes from the settings (waiter_timeout_seconds, default 15 s).
    CoreLoadingInstaller();
    void InstallBindings(Engine::DI::Container& container) override;

    // Registers the loader's template ("CoreLoader") when it is not registered yet.
    static void RegisterTemplate();
};

} // namespace Modules::Core::Loading::Scripts::Installers
