#pragma once
#include "engine/Core/Task.h"

#include <functional>

namespace VxCore::Tools {

// Awaitable waits on a condition, resumed on the main thread.
class TaskHelper {
public:
    // Completes once func returns false (at once when it already does), checking
    // at most once a frame; an exception from func faults the task with it.
    static Engine::Task<void> WaitWhile(std::function<bool()> func);
};

} // namespace VxCore::Tools
