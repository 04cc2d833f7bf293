/*
 * Collects the default value of each remote key from its declaration, first by enum key and then,
 * from that map, by key text.
 */
#include "game/RemoteConfig/RemoteConfigDefaults.h"

#include "framework/RemoteConfig/RemoteValue.h"

namespace Quadrix {

std::map<RemoteKey, RemoteConfigDefaults::Value> RemoteConfigDefaults::Values() {
    std::map<RemoteKey, Value> values;
    for (auto key : AllRemoteKeys)
        values.emplace(key, Declaration(key).DefaultValue());
    return values;
}

std::map<std::string, RemoteConfigDefaults::Value> RemoteConfigDefaults::ValuesByName() {
    std::map<std::string, Value> byName;
    // The temporary map lives until the loop ends, so its values can be moved out instead of
    // copied.
    for (auto& [key, value] : Values())
        byName.emplace(ToString(key), std::move(value));
    return byName;
}

} // namespace Quadrix
