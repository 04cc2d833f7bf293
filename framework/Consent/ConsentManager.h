#pragma once

namespace VxCore {

// The player's advertising consent. Without a consent service on this platform there is
// nothing to ask; the calls keep their places in the start-up and settings flows.
class ConsentManager {
public:
    static void Init();
    static void ResetConsent();
    static bool Initialized() { return _initialized; }

private:
    static inline bool _initialized = false;
};

} // namespace VxCore
