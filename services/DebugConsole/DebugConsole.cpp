/*
 * Appends each batch behind earlier ones, moving the options out of the by-value parameter.
 */
#include "services/DebugConsole/DebugConsole.h"

namespace Services::DebugConsole {

void DebugConsole::AddOptions(std::vector<DebugOption> options) {
    for (auto& option : options)
        _options.push_back(std::move(option));
}

} // namespace Services::DebugConsole
