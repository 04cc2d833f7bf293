/*
 * Picks the platform's key at compile time, through the __ANDROID__ macro.
 */
#include "core/Ads/CrossPlatformKey.h"

namespace Ostrel::Core::Ads {

const std::string& CrossPlatformKey::GetKey() const {
#ifdef __ANDROID__
    return m_androidKey;
#else
    return m_iosKey;
#endif
}

} // namespace Ostrel::Core::Ads
