#pragma once
#include <string>

namespace VxCore::Tools {

// The device's two-letter language code ("pt" for pt_BR), asked of the device
// once and kept.
class LocaleTool {
public:
    static std::string GetLocale();
    // Forgets the kept code (tests, a relaunch in the same process).
    static void Reset();
};

} // namespace VxCore::Tools
