#pragma once
#include "engine/Core/Task.h"

#include <functional>
#include <string>

namespace Ostrel::Core::Utils {

// One-shot internet checks by fetching a page (the probe_url setting by default).
class NetworkExtension {
public:
    // The page the callers check against: the probe_url setting.
    static std::string GoogleUrl();

    // action(true) exactly when the GET succeeds; action(false) on any failure.
    static void CheckInternetConnection(std::function<void(bool)> action, std::string url);
    // The same as an awaitable. The state is shared by all callers, so checks run one at a time.
    static Engine::Task<bool> CheckInternetConnectionAsync(std::string url);

    static constexpr double TimeoutSeconds = 10.0;
};

} // namespace Ostrel::Core::Utils
