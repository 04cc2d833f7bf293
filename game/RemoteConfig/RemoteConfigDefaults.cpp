#include "game/RemoteConfig/RemoteConfigDefaults.h"

#include "engine/Io/Settings.h"

namespace Quadrix {
namespace {
// Two repeating stages: 2 hints at 4, 14, 24...; 5 hints at 9, 19, 29...
constexpr const char* DefaultGiftConfig =
    R"({"stages":[{"l":4,"p":10,"t":0,"c":2},{"l":9,"p":10,"t":0,"c":5}]})";

// The content server's base URL without a trailing "/", so a path can follow.
std::string ContentServer() {
    std::string base = Engine::Settings::Current().String("content_server_url");
    while (base.ends_with('/'))
        base.pop_back();
    return base;
}
} // namespace

std::map<RemoteKey, RemoteConfigDefaults::Value> RemoteConfigDefaults::Values() {
    const auto& settings = Engine::Settings::Current();
    const std::string server = ContentServer();
    return {
        {RemoteKey::ads_inter_delay, 60},
        {RemoteKey::ads_inter_ignore, std::string()},
        {RemoteKey::ads_inter_start, 5},
        {RemoteKey::content_url, server + "/storage/images/"},
        {RemoteKey::count_hint, 5},
        {RemoteKey::count_hint_for_reward, 1},
        {RemoteKey::count_lives, 3},
        {RemoteKey::levels_count, 300},
        {RemoteKey::levels_url, server + "/QX/"},
        {RemoteKey::levels_version, std::string("1.0")},
        {RemoteKey::privacy_link, settings.String("privacy_url")},
        {RemoteKey::start_levels, std::string()},
        {RemoteKey::terms_link, settings.String("terms_url")},
        {RemoteKey::gift_config, std::string(DefaultGiftConfig)},
    };
}

std::map<std::string, RemoteConfigDefaults::Value> RemoteConfigDefaults::ValuesByName() {
    std::map<std::string, Value> byName;
    for (auto& [key, value] : Values())
        byName.emplace(ToString(key), std::move(value));
    return byName;
}

} // namespace Quadrix
