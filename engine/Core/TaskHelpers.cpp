#include "engine/Core/TaskHelpers.h"

#include "engine/Core/Awaitables.h"
#include "engine/Core/Log.h"

#include <string>

namespace Engine {

namespace Detail {
void LogUnobservedTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("task failed and nobody awaited it: ") + e.what());
    } catch (...) {
        Log::Error("task failed and nobody awaited it");
    }
}
} // namespace Detail

// The scheduler checks these conditions each frame that runs, without keeping an idle
// window awake for them.
Task<void> WaitWhileAsync(std::function<bool()> condition) {
    const WaitWhile wait{std::move(condition)};
    co_await wait;
}

Task<void> WaitUntilAsync(std::function<bool()> condition) {
    const WaitUntil wait{std::move(condition)};
    co_await wait;
}

Task<void> DelayAsync(double seconds, bool realTime) {
    if (realTime)
        co_await WaitForRealSeconds{seconds};
    else
        co_await WaitForSeconds{seconds};
}

} // namespace Engine
