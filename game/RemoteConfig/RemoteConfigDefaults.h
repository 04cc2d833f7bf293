#pragma once
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "game/RemoteConfig/RemoteKey.h"

#include <map>
#include <string>

namespace Quadrix {

// The built-in value of every remote key, as declared with it. Addresses come from the current
// settings (content_server_url, privacy_url, terms_url).
class RemoteConfigDefaults {
public:
    using Value = VxCore::RemoteConfigManager::DefaultValue;

    static std::map<RemoteKey, Value> Values();
    // The same by key name, as RemoteConfigManager.Init takes them.
    static std::map<std::string, Value> ValuesByName();
};

} // namespace Quadrix
