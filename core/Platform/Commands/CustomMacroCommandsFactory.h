/*
 * Maps a macro command kind to one of two injected factories. Callers depend on the base interface
 * and own the composite they receive.
 */
#pragma once
#include "core/Platform/Commands/MacroCommandsFactory.h"
#include "core/Platform/Commands/ParallelCommand.h"
#include "core/Platform/Commands/SequenceCommand.h"

namespace Modules::Core::Platform::Commands {

// The producer behind MacroCommandsFactory, using the two composite factories of the container.
class CustomMacroCommandsFactory : public MacroCommandsFactory {
public:
    CustomMacroCommandsFactory(SequenceCommand::Factory& sequenceFactory,
                               ParallelCommand::Factory& parallelFactory)
        : _sequenceCommandFactory(sequenceFactory), _parallelCommandFactory(parallelFactory) {}

    std::unique_ptr<MacroCommand> Create(MacroCommandType commandType) override;

private:
    // Referenced, not owned. Create is virtual on both factories, so a derived factory bound in
    // their place is honoured.
    SequenceCommand::Factory& _sequenceCommandFactory;
    ParallelCommand::Factory& _parallelCommandFactory;
};

} // namespace Modules::Core::Platform::Commands
