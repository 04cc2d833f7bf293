#include "core/Platform/Commands/ActionCommand.h"

namespace Modules::Core::Platform::Commands {

void ActionCommand::Execute() {
    if (!m_action) return;
    // A late callback after the command is gone has nothing left to complete.
    m_action([this, life = Life()](bool result) {
        if (!life.expired()) OnCompleted(result);
    });
}

} // namespace Modules::Core::Platform::Commands
