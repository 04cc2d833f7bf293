#pragma once
#include <string>

namespace Ostrel::Core::Ads {

// One key per platform (ad unit ids, analytics keys).
struct CrossPlatformKey {
    std::string m_androidKey;
    std::string m_iosKey;

    // The Android key on Android, the iOS key everywhere else.
    const std::string& GetKey() const;
};

} // namespace Ostrel::Core::Ads
