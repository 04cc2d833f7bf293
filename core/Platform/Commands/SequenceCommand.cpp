/*
 * Chains commands through their completion handlers: each success starts the next child, and a
 * failure leaves the rest unstarted. An empty sequence succeeds at once.
 */
#include "core/Platform/Commands/SequenceCommand.h"

#include "engine/Core/Log.h"

namespace Modules::Core::Platform::Commands {

void SequenceCommand::Add(std::unique_ptr<ICommand> command) {
    if (command) _commands.push_back(std::move(command));
}

void SequenceCommand::Execute() { RunNext(); }

void SequenceCommand::RunNext() {
    if (_next == _commands.size()) {
        OnCompleted(true);
        return;
    }
    // The head moves on before the child runs, because a child may complete inside its own Execute
    // and re-enter RunNext. With two children, _next is already 1 while the first runs, so the
    // nested call starts the second.
    auto& child = *_commands[_next++];
    _handler = child.AddCompleted([this](ICommand& done, bool success) { OnChildCompleted(done, success); });
    child.Execute();
}

void SequenceCommand::OnChildCompleted(ICommand& child, bool success) {
    // Must precede RunNext, which overwrites _handler with the next child's id.
    child.RemoveCompleted(_handler);
    if (success) {
        RunNext();
        return;
    }
    Engine::Log::Error("Error on execute command " + child.ToString() + ". Sequence command failed.");
    OnCompleted(false);
}

} // namespace Modules::Core::Platform::Commands
