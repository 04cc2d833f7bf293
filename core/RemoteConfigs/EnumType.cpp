/*
 * Searches an enumeration's member list linearly, by exact case-sensitive name or by value; when
 * two members share a name, ValueOf returns the first one listed.
 */
#include "core/RemoteConfigs/EnumType.h"

#include <algorithm>

namespace Modules::Core::Scripts::RemoteConfigs {

std::optional<std::int64_t> EnumType::ValueOf(std::string_view name) const {
    const auto it =
        std::ranges::find(_members, name, [](const auto& m) { return std::string_view(m.first); });
    if (it == _members.end()) return std::nullopt;
    return it->second;
}

bool EnumType::IsDefined(std::int64_t value) const {
    return std::ranges::any_of(_members, [value](const auto& m) { return m.second == value; });
}

} // namespace Modules::Core::Scripts::RemoteConfigs
