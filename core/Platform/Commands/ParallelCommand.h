#pragma once
#include "core/Platform/Commands/MacroCommand.h"

#include <memory>
#include <vector>

namespace Modules::Core::Platform::Commands {

// Starts all its commands at once; succeeds after the last one succeeded, fails at the first
// failure. It reports once: what its other children do afterwards is only logged.
class ParallelCommand : public MacroCommand {
public:
    void Add(std::unique_ptr<ICommand> command) override;
    void Execute() override;

    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<ParallelCommand> Create() { return std::make_unique<ParallelCommand>(); }
    };

private:
    struct Child {
        std::unique_ptr<ICommand> command;
        ICommand::HandlerId handler = 0;
    };
    void OnChildCompleted(Child& child, bool success);

    std::vector<Child> _commands;
    std::size_t _running = 0;
};

} // namespace Modules::Core::Platform::Commands
