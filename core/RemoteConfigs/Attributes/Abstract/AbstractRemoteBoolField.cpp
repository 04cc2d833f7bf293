/*
 * Converts between config text and a bool held in std::any. The text is trimmed before the
 * comparison, so " TRUE " gives true; a refused text leaves convertedValue as it was.
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteBoolField.h"

#include "core/RemoteConfigs/Attributes/Abstract/NumberText.h"

#include <algorithm>
#include <cctype>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Ranges of different lengths are unequal, so "true1" does not match on its first four
    // letters.
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}
} // namespace

bool AbstractRemoteBoolField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const auto text = NumberText::Trim(stringValue);
    if (EqualsIgnoreCase(text, "true"))
        convertedValue = true;
    else if (EqualsIgnoreCase(text, "false"))
        convertedValue = false;
    else
        return false;
    return true;
}

std::string AbstractRemoteBoolField::ToJson(const std::any& value) const {
    // any_cast throws if value holds anything but a bool.
    return std::any_cast<bool>(value) ? "true" : "false";
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
