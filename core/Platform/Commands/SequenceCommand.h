#pragma once
#include "core/Platform/Commands/MacroCommand.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Modules::Core::Platform::Commands {

// Runs its commands one after another; the first failure ends it with failure.
class SequenceCommand : public MacroCommand {
public:
    void Add(std::unique_ptr<ICommand> command) override;
    void Execute() override;

    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<SequenceCommand> Create() { return std::make_unique<SequenceCommand>(); }
    };

private:
    void RunNext();
    void OnChildCompleted(ICommand& child, bool success);

    // A first-in-first-out queue: _next is its head. Finished children stay owned here, since a
    // child may still be raising its Completed when the sequence moves on.
    std::vector<std::unique_ptr<ICommand>> _commands;
    std::size_t _next = 0;
    ICommand::HandlerId _handler = 0;
};

} // namespace Modules::Core::Platform::Commands
