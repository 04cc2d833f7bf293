/*
 * Picks the composite factory that matches the requested kind and hands its new command to the
 * caller.
 */
#include "core/Platform/Commands/CustomMacroCommandsFactory.h"

namespace Modules::Core::Platform::Commands {

std::unique_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType commandType) {
    switch (commandType) {
    case MacroCommandType::Sequence:
        return _sequenceCommandFactory.Create();
    case MacroCommandType::Parallel:
        return _parallelCommandFactory.Create();
    }
    // Reached only by a value that matches neither case.
    return nullptr;
}

} // namespace Modules::Core::Platform::Commands
