/*
 * Looks the text up as a member name first and tries it as a number just when that fails; either
 * way the number found is boxed as the enum.
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteEnumField.h"

#include "core/RemoteConfigs/Attributes/Abstract/NumberText.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

bool AbstractRemoteEnumField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    auto value = _enumType.ValueOf(stringValue);
    if (!value) {
        const auto number = NumberText::ParseInt32(stringValue);
        // With members 0 and 1, "2" is a valid number but is refused here, and convertedValue
        // keeps its old content.
        if (!number || !_enumType.IsDefined(*number)) return false;
        value = *number;
    }
    convertedValue = _enumType.Box(*value);
    return true;
}

// Enums are written as their numbers, which the parser reads back.
std::string AbstractRemoteEnumField::ToJson(const std::any& value) const {
    return std::to_string(_enumType.Unbox(value));
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
