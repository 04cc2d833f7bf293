#pragma once

namespace VxCore {

// Local reminder notifications. The game's configuration turns them off, so Init is only
// reached by configurations that enable them.
class NotificationsManager {
public:
    static void Init();
    static bool Initialized() { return _initialized; }

private:
    static inline bool _initialized = false;
};

} // namespace VxCore
