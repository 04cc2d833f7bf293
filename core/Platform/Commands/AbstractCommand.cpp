/*
 * Keeps the completion handlers and the completed flag shared by all commands; derived classes
 * call OnCompleted to report their result.
 */
#include "core/Platform/Commands/AbstractCommand.h"

#include "engine/Core/TypeName.h"

namespace Modules::Core::Platform::Commands {

AbstractCommand::HandlerId AbstractCommand::AddCompleted(CompletedHandler handler) {
    return _completed.Add(std::move(handler));
}

void AbstractCommand::RemoveCompleted(HandlerId id) { _completed.Remove(id); }

std::string AbstractCommand::ToString() const { return Engine::DottedTypeName(typeid(*this)); }

void AbstractCommand::OnCompleted(bool result) {
    if (_isCompleted) return;
    // Set before raising, so a handler that calls back into OnCompleted is ignored.
    _isCompleted = true;
    _completed.Raise(*this, result);
}

} // namespace Modules::Core::Platform::Commands
