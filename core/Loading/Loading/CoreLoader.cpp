/*
 * Drives start-up: Start launches a routine that executes the waiter sequence and then checks it
 * once a frame until it completes. Injection must come before Start, or nothing is loaded.
 */
#include "core/Loading/Loading/CoreLoader.h"

#include "core/Platform/Commands/AbstractCommand.h"
#include "engine/Core/Log.h"
#include "engine/DI/Injector.h"

namespace Modules::Core::Loading::Scripts::Loading {

void CoreLoader::Inject(Engine::DI::Injector& injector) {
    m_waitersController = &injector.Get<Platform::Interfaces::IWaitersController>();
}

void CoreLoader::Start() {
    if (!m_waitersController) {
        Engine::Log::Error("CoreLoader was not injected: nothing to load");
        return;
    }
    Engine::StartRoutine(*this, Load());
}

Engine::Routine CoreLoader::Load() {
    auto& loader = m_waitersController->GetWaitersLoader();
    loader.Execute();
    // If the sequence finishes inside Execute, the loop is skipped and no frame is waited for.
    while (!loader.IsCompleted())
        co_await Engine::NextFrame{};
    LoadingComplete();
}

void CoreLoader::LoadingComplete() {
    // Set before the signal, so a handler that reads IsLoadingCompleted sees true.
    _loadingCompleted = true;
    Engine::Log::Info("Loading completed");
    LoadingCompleted.Raise();
}

} // namespace Modules::Core::Loading::Scripts::Loading
