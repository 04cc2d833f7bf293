#pragma once
#include "core/Ads/AdCooldownConfig.h"
#include "core/Ads/BannerPosition.h"
#include "core/RemoteConfigs/RemoteConfig.h"

#include <memory>
#include <vector>

namespace Ostrel::Core::Ads {

// The ad service's configuration; the remote-marked fields are overwritten from remote values
// whenever remote configuration is applied.
class AbstractAdConfig : public Modules::Core::Scripts::RemoteConfigs::RemoteConfig {
public:
    bool ResetIntersAfterRewardVideo() const { return m_resetIntersAfterRewardVideo; }
    float AdsInterLoadTimeout() const { return m_adsInterLoadTimeout; }
    float AdsBannerLoadTimeout() const { return m_adsBannerLoadTimeout; }
    bool EnabledInterNeededEvent() const { return m_enabledInterNeededEvent; }
    int InterstitialReloadTimeoutSec() const { return m_interstitialReloadTimeoutSec; }
    int IntersitialReloadMaxAttempts() const { return m_interstitialReloadMaxAttempts; }
    bool EnableBannerOnStart() const { return m_enableBannerOnStart; }
    Ads::BannerPosition BannerPosition() const { return m_bannerPosition; }
    const std::vector<std::shared_ptr<AdCooldownConfig>>& CooldownConfigs() const {
        return m_cooldownConfigs;
    }
    // How long a full-screen advert may stay without reporting back before it is ended as failed.
    float ShowTimeoutSec() const { return m_showTimeoutSec; }

    // Editor values (settings, tests).
    bool m_resetIntersAfterRewardVideo = true;
    float m_adsInterLoadTimeout = 10.0f;
    float m_adsBannerLoadTimeout = 10.0f;
    bool m_enabledInterNeededEvent = false;
    int m_interstitialReloadTimeoutSec = 5;
    int m_interstitialReloadMaxAttempts = 100;
    bool m_enableBannerOnStart = false;
    Ads::BannerPosition m_bannerPosition = Ads::BannerPosition::Bottom;
    std::vector<std::shared_ptr<AdCooldownConfig>> m_cooldownConfigs;
    float m_showTimeoutSec = 15.0f;

protected:
    void AppendInstanceMembers(
        std::vector<Modules::Core::Scripts::RemoteConfigs::InstanceMember>& members) override;
};

} // namespace Ostrel::Core::Ads
