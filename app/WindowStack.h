#pragma once
#include "app/HarnessHooks.h"

#include <vector>

namespace App {

// The window manager's open stack as the harness reports it (empty without a manager).
std::vector<HarnessHooks::Window> OpenWindowStack();

} // namespace App
