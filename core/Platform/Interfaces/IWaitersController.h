#pragma once

namespace Modules::Core::Platform::Commands {
class AbstractCommand;
}

namespace Modules::Core::Platform::Interfaces {

class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    // The one sequence of every registered waiter, made on the first call; it stays owned here.
    virtual Commands::AbstractCommand& GetWaitersLoader() = 0;
};

} // namespace Modules::Core::Platform::Interfaces
