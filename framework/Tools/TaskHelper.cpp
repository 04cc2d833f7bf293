/*
 * Hands the condition over to the engine's own wait and returns that task.
 */
#include "framework/Tools/TaskHelper.h"

#include "engine/Core/TaskHelpers.h"

namespace VxCore::Tools {

Engine::Task<void> TaskHelper::WaitWhile(std::function<bool()> func) {
    return Engine::WaitWhileAsync(std::move(func));
}

} // namespace VxCore::Tools
