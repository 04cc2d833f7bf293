/*
 * Collects the waiters, sorts them and wraps their commands in one sequence, which is built on
 * first request and kept. Building does not execute anything; the caller of GetWaitersLoader does
 * that.
 */
#include "core/Loading/Waiting/WaitersController.h"

#include "core/Platform/Waiters/AbstractWaiter.h"
#include "core/Utils/OrderExtension.h"
#include "engine/Core/Log.h"
#include "engine/DI/Injector.h"

#include <algorithm>

namespace Modules::Core::Loading::Scripts::Waiting {

using Platform::Commands::AbstractCommand;
using Platform::Commands::MacroCommandType;
using Platform::Interfaces::IWaiter;

void WaitersController::Inject(Engine::DI::Injector& injector) {
    if (const auto* autoStart = injector.TryGet<bool>("AutoStartWaiters")) AutoStart = *autoStart;
    Waiters = injector.GetAll<IWaiter>();
    MacroCommandsFactory = &injector.Get<Platform::Commands::MacroCommandsFactory>();
    // Must stay last: with AutoStart set, Init builds the sequence from the waiters and the
    // factory fetched above.
    Init();
}

void WaitersController::Init() {
    if (AutoStart) GetWaitersLoader();
}

AbstractCommand& WaitersController::GetWaitersLoader() {
    if (m_waitersLoader) {
        Engine::Log::Info("Return existing waiter");
        return *m_waitersLoader;
    }
    m_waitersLoader = CreateWaitersLoader();
    return *m_waitersLoader;
}

std::unique_ptr<AbstractCommand> WaitersController::CreateWaitersLoader() {
    auto sequence = MacroCommandsFactory->Create(MacroCommandType::Sequence);
    // The stable sort keeps waiters of equal order in the sequence the container gave them.
    std::ranges::stable_sort(Waiters, [](const IWaiter* x, const IWaiter* y) {
        return Modules::Core::Scripts::Utils::OrderExtension::Sorter(x, y) < 0;
    });
    for (auto* waiter : Waiters) {
        auto command = waiter->GetWaiter();
        // A waiter without a command is left out and never appears among the completed names.
        if (!command) continue;
        const auto* named = dynamic_cast<const Platform::Waiters::AbstractWaiter*>(waiter);
        // The name is copied into the handler now, and the result is ignored, so a waiter that
        // fails is listed as well.
        command->AddCompleted([this, name = named ? named->Name() : command->ToString()](auto&, bool) {
            m_completedWaiters.push_back(name);
        });
        sequence->Add(std::move(command));
    }
    return sequence;
}

} // namespace Modules::Core::Loading::Scripts::Waiting
