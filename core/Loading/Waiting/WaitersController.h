#pragma once
#include "core/Platform/Commands/AbstractCommand.h"
#include "core/Platform/Commands/MacroCommandsFactory.h"
#include "core/Platform/Interfaces/IWaiter.h"
#include "core/Platform/Interfaces/IWaitersController.h"
#include "engine/DI/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::Core::Loading::Scripts::Waiting {

// Turns every IWaiter of the container into one sequence, in ascending order. Bound single, eager.
class WaitersController final : public Platform::Interfaces::IWaitersController,
                                public Engine::DI::IInjectable {
public:
    // Optional "AutoStartWaiters", every IWaiter binding, MacroCommandsFactory; then Init.
    void Inject(Engine::DI::Injector& injector) override;
    // Makes the loader command now when AutoStart is set; never runs it.
    void Init();

    Platform::Commands::AbstractCommand& GetWaitersLoader() override;
    // The names of the waiters whose commands have completed, in that order.
    const std::vector<std::string>& CompletedWaiters() const { return m_completedWaiters; }

    bool AutoStart = true;
    std::vector<Platform::Interfaces::IWaiter*> Waiters;
    Platform::Commands::MacroCommandsFactory* MacroCommandsFactory = nullptr;

private:
    std::unique_ptr<Platform::Commands::AbstractCommand> CreateWaitersLoader();

    std::unique_ptr<Platform::Commands::AbstractCommand> m_waitersLoader;
    std::vector<std::string> m_completedWaiters;
};

} // namespace Modules::Core::Loading::Scripts::Waiting
