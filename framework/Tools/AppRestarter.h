#pragma once

namespace VxCore::Tools {

// Restarts the application in place after the player data was deleted: the
// splash comes back and the first screen opens again; nothing is reloaded.
class AppRestarter {
public:
    static void RestartApp();
};

} // namespace VxCore::Tools
