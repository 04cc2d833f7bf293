#pragma once
#include "core/Platform/Commands/AbstractCommand.h"

#include <functional>
#include <memory>

namespace Modules::Core::Platform::Commands {

// Runs an operation that is handed a completion callback.
class ActionCommand : public AbstractCommand {
public:
    using Callback = std::function<void(bool success)>;
    using Action = std::function<void(Callback onCompleted)>;

    explicit ActionCommand(Action action) : m_action(std::move(action)) {}
    void Execute() override;

    // Bound in the container (per request).
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<ActionCommand> Create(Action action) {
            return std::make_unique<ActionCommand>(std::move(action));
        }
    };

private:
    Action m_action;
};

} // namespace Modules::Core::Platform::Commands
