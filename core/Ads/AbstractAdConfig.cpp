/*
 * Binds the ad settings to the remote keys that can overwrite them. Each entry pairs a field and
 * its name with an attribute that gives the remote key and the value type, and the defaults in the
 * class stand until a remote value is applied. The cooldown rule list and the show timeout are not
 * entered, so no remote value reaches them through this list.
 */
#include "core/Ads/AbstractAdConfig.h"

#include "core/RemoteConfigs/Attributes/Firebase/RemoteBoolField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteEnumField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/EnumType.h"

namespace Ostrel::Core::Ads {

namespace Rc = Modules::Core::Scripts::RemoteConfigs;
using Rc::Member;
using namespace Rc::Attributes::Firebase;

void AbstractAdConfig::AppendInstanceMembers(std::vector<Rc::InstanceMember>& members) {
    members.push_back(Member("m_resetIntersAfterRewardVideo", m_resetIntersAfterRewardVideo,
                             std::make_shared<RemoteBoolField>("reset_inters_cooldown_after_reward_video")));
    members.push_back(Member("m_adsInterLoadTimeout", m_adsInterLoadTimeout,
                             std::make_shared<RemoteFloatField>("ads_inter_load_timeout")));
    members.push_back(Member("m_adsBannerLoadTimeout", m_adsBannerLoadTimeout,
                             std::make_shared<RemoteFloatField>("ads_banner_load_timeout")));
    members.push_back(Member("m_enabledInterNeededEvent", m_enabledInterNeededEvent,
                             std::make_shared<RemoteBoolField>("enabled_inter_needed_event")));
    // Whole seconds, although the key leaves out the unit; the manager passes the number to its
    // reload timer unchanged.
    members.push_back(Member("m_interstitialReloadTimeoutSec", m_interstitialReloadTimeoutSec,
                             std::make_shared<RemoteIntField>("interstitial_reload_timeout")));
    // Compared with a counter that starts at 0, so a remote value of 0 turns interstitial retries
    // off: 0 >= 0 already counts as the limit reached.
    members.push_back(Member("m_interstitialReloadMaxAttempts", m_interstitialReloadMaxAttempts,
                             std::make_shared<RemoteIntField>("interstitial_reload_max_attempts")));
    members.push_back(Member("m_enableBannerOnStart", m_enableBannerOnStart,
                             std::make_shared<RemoteBoolField>("enable_banner_on_start")));
    // By name or number; a number that names no position is refused.
    members.push_back(Member("m_bannerPosition", m_bannerPosition,
                             std::make_shared<RemoteEnumField>(
                                 "banner_position", Rc::EnumType::Of<Ads::BannerPosition>(
                                                        {{"Top", Ads::BannerPosition::Top},
                                                         {"Bottom", Ads::BannerPosition::Bottom}}))));
}

} // namespace Ostrel::Core::Ads
