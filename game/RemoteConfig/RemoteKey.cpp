#include "game/RemoteConfig/RemoteKey.h"

namespace Quadrix {

std::string_view ToString(RemoteKey key) {
    switch (key) {
    case RemoteKey::ads_inter_delay:
        return "ads_inter_delay";
    case RemoteKey::ads_inter_ignore:
        return "ads_inter_ignore";
    case RemoteKey::ads_inter_start:
        return "ads_inter_start";
    case RemoteKey::content_url:
        return "content_url";
    case RemoteKey::count_hint:
        return "count_hint";
    case RemoteKey::count_hint_for_reward:
        return "count_hint_for_reward";
    case RemoteKey::count_lives:
        return "count_lives";
    case RemoteKey::levels_count:
        return "levels_count";
    case RemoteKey::levels_url:
        return "levels_url";
    case RemoteKey::levels_version:
        return "levels_version";
    case RemoteKey::privacy_link:
        return "privacy_link";
    case RemoteKey::start_levels:
        return "start_levels";
    case RemoteKey::terms_link:
        return "terms_link";
    case RemoteKey::gift_config:
        return "gift_config";
    }
    return {};
}

} // namespace Quadrix
