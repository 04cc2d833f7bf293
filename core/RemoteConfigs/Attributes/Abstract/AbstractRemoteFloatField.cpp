/*
 * Reads a float through NumberText and writes it as JSON number text; a text that NumberText
 * refuses leaves convertedValue unchanged.
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteFloatField.h"

#include "core/RemoteConfigs/Attributes/Abstract/NumberText.h"

#include <charconv>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

bool AbstractRemoteFloatField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const auto value = NumberText::ParseFloat(stringValue);
    if (!value) return false;
    convertedValue = *value;
    return true;
}

std::string AbstractRemoteFloatField::ToJson(const std::any& value) const {
    char buffer[32];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, which fits in 32 characters. So 2 gives "2", then "2.0" below.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::any_cast<float>(value)).ptr;
    std::string text(buffer, end);
    // JSON writers mark a floating-point value that happens to be whole with ".0".
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
