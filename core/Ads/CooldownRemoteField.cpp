/*
 * Narrows the base class's float parsing to finite cooldown lengths within the allowed range.
 */
#include "core/Ads/CooldownRemoteField.h"

#include <cmath>

namespace Ostrel::Core::Ads {

bool CooldownRemoteField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    // Parsed into a local, so a refused value leaves convertedValue untouched.
    std::any parsed;
    if (!AbstractRemoteFloatField::TryParse(stringValue, parsed)) return false;
    const float seconds = std::any_cast<float>(parsed);
    if (!std::isfinite(seconds) || seconds < 0 || seconds > MaxSeconds) return false;
    convertedValue = seconds;
    return true;
}

} // namespace Ostrel::Core::Ads
