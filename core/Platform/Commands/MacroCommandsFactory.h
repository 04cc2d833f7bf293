#pragma once
#include "core/Platform/Commands/MacroCommand.h"
#include "core/Platform/Commands/MacroCommandType.h"

#include <memory>

namespace Modules::Core::Platform::Commands {

// Makes a composite of the given kind; nothing for a kind it does not know.
class MacroCommandsFactory {
public:
    virtual ~MacroCommandsFactory() = default;
    virtual std::unique_ptr<MacroCommand> Create(MacroCommandType commandType) = 0;
};

} // namespace Modules::Core::Platform::Commands
