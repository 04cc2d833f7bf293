#pragma once
#include "engine/Core/Task.h"

#include <functional>

namespace Engine {

// Completes once the condition returns false, checking it now and then once per
// frame; an exception from the condition faults the task with it.
Task<void> WaitWhileAsync(std::function<bool()> condition);
// Completes once the condition returns true (same checking as WaitWhileAsync).
Task<void> WaitUntilAsync(std::function<bool()> condition);
// Completes after this many seconds of engine (or real) time.
Task<void> DelayAsync(double seconds, bool realTime = false);

} // namespace Engine
