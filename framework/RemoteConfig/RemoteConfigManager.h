#pragma once
#include "engine/Core/Signal.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace VxCore {

// The game's own remote values. Init installs the built-in defaults into the cloud remote-config
// service once the cloud services are ready and runs one fetch per run; reads ask the service and
// never fail (0, "" or false).
class RemoteConfigManager {
public:
    using DefaultValue = std::variant<int, std::string>;

    static void Init(std::map<std::string, DefaultValue> defaults);

    static int GetInt(std::string_view keyName);
    static std::string GetString(std::string_view keyName);
    static bool GetBool(std::string_view keyName);
    // By key: any enumeration with a ToString(key) found next to it (the game's RemoteKey).
    template <typename Key>
    requires std::is_enum_v<Key>
    static int GetInt(Key key) { return GetInt(ToString(key)); }
    template <typename Key>
    requires std::is_enum_v<Key>
    static std::string GetString(Key key) { return GetString(ToString(key)); }
    template <typename Key>
    requires std::is_enum_v<Key>
    static bool GetBool(Key key) { return GetBool(ToString(key)); }

    // The defaults are installed in the service.
    static bool Initialized();
    // A fetch of this run completed without failure.
    static bool Fetched();
    // Raised when a fetch completes, before its values are activated.
    static inline Engine::Signal OnFetched;

    // Forgets this run's state and OnFetched handlers (a relaunch in the same process, tests); a
    // pending Init is dropped.
    static void Reset();
};

} // namespace VxCore
