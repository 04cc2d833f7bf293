/*
 * Reads and writes an int as decimal text, leaving syntax and range checks to
 * NumberText::ParseInt32, which refuses "12.5".
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteIntField.h"

#include "core/RemoteConfigs/Attributes/Abstract/NumberText.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

bool AbstractRemoteIntField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const auto value = NumberText::ParseInt32(stringValue);
    if (!value) return false;
    // The stored type must be int, because any_cast<int> in ToJson does no conversion.
    convertedValue = int{*value};
    return true;
}

std::string AbstractRemoteIntField::ToJson(const std::any& value) const {
    return std::to_string(std::any_cast<int>(value));
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
