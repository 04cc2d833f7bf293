#pragma once
#include "core/Platform/Interfaces/ICommand.h"
#include "engine/Core/Object.h"
#include "engine/Core/Signal.h"

namespace Modules::Core::Platform::Commands {

// Base of every command: Completed is raised at most once, when OnCompleted first runs.
class AbstractCommand : public Interfaces::ICommand, public Engine::Object {
public:
    HandlerId AddCompleted(CompletedHandler handler) override;
    void RemoveCompleted(HandlerId id) override;
    void Execute() override = 0;

    bool IsCompleted() const override { return _isCompleted; }
    void SetIsCompleted(bool completed) { _isCompleted = completed; }
    std::string ToString() const override;

protected:
    // Later calls once completed are ignored, so a command never reports twice.
    void OnCompleted(bool result);

private:
    Engine::Event<ICommand&, bool> _completed;
    bool _isCompleted = false;
};

} // namespace Modules::Core::Platform::Commands
