#pragma once
#include "core/Platform/Commands/AbstractCommand.h"

#include <memory>

namespace Modules::Core::Platform::Commands {

// A command made of commands, all added before Execute; it owns them.
class MacroCommand : public AbstractCommand {
public:
    virtual void Add(std::unique_ptr<ICommand> command) = 0;
};

} // namespace Modules::Core::Platform::Commands
