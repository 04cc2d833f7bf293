#include "core/Platform/Commands/ParallelCommand.h"

#include "engine/Core/Log.h"

namespace Modules::Core::Platform::Commands {

void ParallelCommand::Add(std::unique_ptr<ICommand> command) {
    if (command) _commands.push_back({std::move(command)});
}

void ParallelCommand::Execute() {
    _running = _commands.size();
    if (_commands.empty()) {
        OnCompleted(true);
        return;
    }
    // Children are only added before Execute, so the vector no longer moves.
    for (auto& child : _commands) {
        child.handler = child.command->AddCompleted(
            [this, &child](ICommand&, bool success) { OnChildCompleted(child, success); });
        child.command->Execute();
    }
}

void ParallelCommand::OnChildCompleted(Child& child, bool success) {
    child.command->RemoveCompleted(child.handler);
    if (!success) {
        Engine::Log::Error("Error on execute command " + child.command->ToString() +
                           ". Parallel command failed.");
        OnCompleted(false);
        return;
    }
    if (--_running == 0) OnCompleted(true);
}

} // namespace Modules::Core::Platform::Commands
