#include "core/Platform/Commands/ParallelCommand.h"

#include "engine/Core/Log.h"

namespace Modules::Core::Platform::Commands {

void ParallelCommand::Add(std::unique_ptr<ICommand> command) {
    if (command) _commands.push_back({std::move(command)});
}

void ParallelCommand::Execute() {
    const std::size_t count = _commands.size();
    _running = count;
    if (count == 0) {
        OnCompleted(true);
        return;
    }
    // By index, and over the children there were at the start: a child may complete (and so
    // count down _running) inside its own Execute.
    for (std::size_t i = 0; i < count; ++i) {
        _commands[i].handler = _commands[i].command->AddCompleted(
            [this, i](ICommand&, bool success) { OnChildCompleted(_commands[i], success); });
        _commands[i].command->Execute();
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
