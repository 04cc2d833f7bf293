#pragma once
#include <memory>

namespace Modules::Core::Platform::Commands {
class AbstractCommand;
}

namespace Modules::Core::Platform::Interfaces {

// A start-up task a service module registers in the container (bound as IWaiter, cached).
class IWaiter {
public:
    virtual ~IWaiter() = default;
    // A new command that performs the task each time it is asked; empty to be skipped.
    virtual std::unique_ptr<Commands::AbstractCommand> GetWaiter() = 0;
};

} // namespace Modules::Core::Platform::Interfaces
