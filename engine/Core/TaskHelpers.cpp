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

Task<void> WaitWhileAsync(std::function<bool()> condition) {
    while (condition())
        co_await NextFrame{};
}

Task<void> WaitUntilAsync(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame{};
}

Task<void> DelayAsync(double seconds, bool realTime) {
    if (realTime)
        co_await WaitForRealSeconds{seconds};
    else
        co_await WaitForSeconds{seconds};
}

} // namespace Engine
