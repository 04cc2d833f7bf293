/*
 * Registers storage and the command factories, each as a single binding. The macro factory is
 * assembled from the sequence and parallel factories bound beside it, so WaitersController can ask
 * for a composite by kind without naming its class.
 */
#include "core/Installers/CoreInstaller.h"

#include "core/Platform/Commands/ActionCommand.h"
#include "core/Platform/Commands/CustomMacroCommandsFactory.h"
#include "core/Storage/Storage.h"
#include "engine/DI/Container.h"

namespace Ostrel::Core::Installers {

using namespace Modules::Core::Platform::Commands;

void CoreInstaller::InstallBindings(Engine::DI::Container& container) {
    container.Bind<Storage::IStorage>().To<Storage::Storage>().AsSingle();
    container.Bind<SequenceCommand::Factory>().AsSingle();
    container.Bind<ParallelCommand::Factory>().AsSingle();
    container.Bind<ActionCommand::Factory>().AsSingle();
    container.Bind<MacroCommandsFactory>()
        .FromMethod<CustomMacroCommandsFactory>([](Engine::DI::Injector& injector) {
            // The factory keeps these two as references, so both must outlive it.
            return std::make_shared<CustomMacroCommandsFactory>(injector.Get<SequenceCommand::Factory>(),
                                                                injector.Get<ParallelCommand::Factory>());
        })
        .AsSingle();
}

} // namespace Ostrel::Core::Installers
