#pragma once
#include "services/DebugConsole/DebugOption.h"

#include <vector>

namespace Services::DebugConsole {

// The in-game debug console of development builds: the options registered with it, in
// registration order, grouped by category when shown.
class DebugConsole {
public:
    void AddOptions(std::vector<DebugOption> options);
    const std::vector<DebugOption>& Options() const { return _options; }

private:
    std::vector<DebugOption> _options;
};

} // namespace Services::DebugConsole
