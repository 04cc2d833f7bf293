/*
 * Sets up the loading stage: the loader component from its template, the controller that builds
 * the waiter sequence, and two values bound by id. The template has to be registered before the
 * prefab binding is resolved, because that binding throws PrefabError when the template is absent.
 */
#include "core/Loading/Installers/CoreLoadingInstaller.h"

#include "core/Loading/Waiting/WaitersController.h"
#include "core/Platform/Waiters/AbstractWaiter.h"
#include "engine/Core/Log.h"
#include "engine/Io/Settings.h"

namespace Modules::Core::Loading::Scripts::Installers {

CoreLoadingInstaller::CoreLoadingInstaller() : PrefabInstallerOf("CoreLoader") {}

void CoreLoadingInstaller::RegisterTemplate() {
    if (Engine::Resources::Has("CoreLoader")) return;
    Engine::Resources::Register("CoreLoader", [] {
        auto prototype = Engine::GameObject::Make("CoreLoader");
        prototype->AddComponent<Loading::CoreLoader>();
        return prototype;
    });
}

void CoreLoadingInstaller::InstallBindings(Engine::DI::Container& container) {
    RegisterTemplate();
    PrefabInstallerOf::InstallBindings(container);
    container.Bind<Platform::Interfaces::IWaitersController>()
        .To<Waiting::WaitersController>()
        .AsSingle()
        .NonLazy();
    // WaitersController has AutoStart true by default; this value turns it off, so the sequence is
    // built when CoreLoader first asks for it.
    container.Bind<bool>().WithId("AutoStartWaiters").FromInstance(false);

    double timeout = Engine::Settings::Current().Double(
        "waiter_timeout_seconds", Platform::Waiters::AbstractWaiter::DefaultTimeoutSeconds);
    // Written as a negation so that NaN is replaced too, along with zero and negatives.
    if (!(timeout > 0)) {
        Engine::Log::Warning("waiter_timeout_seconds must be above 0; using 15");
        timeout = Platform::Waiters::AbstractWaiter::DefaultTimeoutSeconds;
    }
    container.Bind<double>().WithId("WaiterTimeoutSeconds").FromInstance(timeout);
}

} // namespace Modules::Core::Loading::Scripts::Installers
