/*
 * Stores config text with the double quotes stripped from both ends, and writes it back as a
 * quoted and escaped JSON string.
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteStringField.h"

#include <nlohmann/json.hpp>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

bool AbstractRemoteStringField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    // Empty text is refused; an empty value has to be written as a pair of quotes, which the next
    // check accepts.
    if (stringValue.empty()) return false;
    const auto first = stringValue.find_first_not_of('"');
    if (first == std::string_view::npos) {
        convertedValue = std::string();
        return true;
    }
    // Quotes inside the text survive: "a"b" becomes a"b, with first at 1 and last at 3.
    const auto last = stringValue.find_last_not_of('"');
    convertedValue = std::string(stringValue.substr(first, last - first + 1));
    return true;
}

std::string AbstractRemoteStringField::ToJson(const std::any& value) const {
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    return nlohmann::json(std::any_cast<const std::string&>(value))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
