#pragma once
#include <array>
#include <string_view>

namespace VxCore {
class RemoteValue;
}

namespace Quadrix {

// The game's remote values, in the order of their declarations (VxCore::RemoteValues); the key text
// sent to the service is the member's name.
enum class RemoteKey {
    ads_inter_delay,
    ads_inter_ignore,
    ads_inter_start,
    content_url,
    count_hint,
    count_hint_for_reward,
    count_lives,
    levels_count,
    levels_url,
    levels_version,
    privacy_link,
    start_levels,
    terms_link,
    gift_config,
};

inline constexpr std::array<RemoteKey, 14> AllRemoteKeys = {
    RemoteKey::ads_inter_delay, RemoteKey::ads_inter_ignore, RemoteKey::ads_inter_start,
    RemoteKey::content_url,     RemoteKey::count_hint,       RemoteKey::count_hint_for_reward,
    RemoteKey::count_lives,     RemoteKey::levels_count,     RemoteKey::levels_url,
    RemoteKey::levels_version,  RemoteKey::privacy_link,     RemoteKey::start_levels,
    RemoteKey::terms_link,      RemoteKey::gift_config};

// The declaration of the key's value: key text, default, parser and range.
const VxCore::RemoteValue& Declaration(RemoteKey key);
std::string_view ToString(RemoteKey key);

} // namespace Quadrix
