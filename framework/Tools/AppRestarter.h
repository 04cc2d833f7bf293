#pragma once
#include <functional>

namespace VxCore::Tools {

// Restarts the application in place after the player data was deleted: the
// splash comes back and the first screen opens again; nothing is reloaded.
class AppRestarter {
public:
    static void RestartApp();
    // The steps of a restart, handed in by the main manager when it starts.
    static void SetRestart(std::function<void()> restart);
};

} // namespace VxCore::Tools
