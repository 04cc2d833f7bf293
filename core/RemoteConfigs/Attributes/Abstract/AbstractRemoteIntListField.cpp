/*
 * Parses a JSON array, checks each item for the int range and stores the list once the whole text
 * has passed.
 */
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteIntListField.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {
namespace {
bool IsInt32(const nlohmann::json& item) {
    // Tested first because is_number_integer is also true for unsigned numbers, and the largest of
    // them would wrap when read as int64.
    if (item.is_number_unsigned()) return item.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!item.is_number_integer()) return false;
    const auto v = item.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
} // namespace

bool AbstractRemoteIntListField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    // The false argument turns a syntax error into a discarded value instead of an exception; the
    // array test then refuses it.
    const auto document = nlohmann::json::parse(stringValue, nullptr, false);
    if (!document.is_array()) return false;
    std::vector<int> list;
    list.reserve(document.size());
    for (const auto& item : document) {
        // One bad item refuses the whole list, so [1, 2.5] fails, while [] gives an empty list.
        if (!IsInt32(item)) return false;
        list.push_back(item.get<int>());
    }
    convertedValue = std::move(list);
    return true;
}

std::string AbstractRemoteIntListField::ToJson(const std::any& value) const {
    return nlohmann::json(std::any_cast<const std::vector<int>&>(value)).dump();
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
