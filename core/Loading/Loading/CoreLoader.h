#pragma once
#include "core/Platform/Interfaces/IWaitersController.h"
#include "core/Utils/RootSingletonManager.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Signal.h"
#include "engine/DI/IInjectable.h"

namespace Modules::Core::Loading::Scripts::Loading {

// Runs every start-up waiter once, before its first frame, and announces the end of loading
// (whatever the outcome). Made by the container from the "CoreLoader" template.
class CoreLoader final : public Ostrel::Core::Utils::RootSingletonManager<CoreLoader>,
                         public Engine::DI::IInjectable {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CoreLoader>(*this); }
    void Inject(Engine::DI::Injector& injector) override;

    void LoadingComplete();
    bool IsLoadingCompleted() const { return _loadingCompleted; }
    Engine::Signal LoadingCompleted;

protected:
    void Start() override;

private:
    Engine::Routine Load();

    Platform::Interfaces::IWaitersController* m_waitersController = nullptr;
    bool _loadingCompleted = false;
};

} // namespace Modules::Core::Loading::Scripts::Loading
