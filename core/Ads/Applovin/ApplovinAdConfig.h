/*
 * Holds the settings that ApplovinAdManager reads, as public fields with defaults behind read-only
 * getters. The ad unit getters go through CrossPlatformKey, while the SDK key is one plain string.
 */
#pragma once
#include "core/Ads/AbstractAdConfig.h"
#include "core/Ads/CrossPlatformKey.h"

#include <string>

namespace Ostrel::Ads::Applovin {

// The mediation adapter's configuration: service key, ad units and the revenue batch.
class ApplovinAdConfig : public Core::Ads::AbstractAdConfig {
public:
    struct Keys {
        // If this is empty, InitializeSdk() logs a warning and leaves the service unstarted.
        std::string m_maxSdkKey;
        Core::Ads::CrossPlatformKey m_bannerAdUnitId;
        Core::Ads::CrossPlatformKey m_interstitialAdUnitId;
        Core::Ads::CrossPlatformKey m_rewardedlAdUnitId;
    };

    bool VerboseLogging() const { return m_verboseLogging; }
    bool SendAdImpressionRoasValueIOS() const { return m_sendAdImpressionRoasValueIOS; }
    bool SendAdImpressionRoasValueAndroid() const { return m_sendAdImpressionRoasValueAndroid; }
    bool SendAdImpressionRoasValueForBanners() const { return m_sendAdImpressionRoasValueForBanners; }
    const std::string& MaxSdkKey() const { return m_keys.m_maxSdkKey; }
    const std::string& RewardedAdUnitId() const { return m_keys.m_rewardedlAdUnitId.GetKey(); }
    const std::string& InterstitialAdUnitId() const { return m_keys.m_interstitialAdUnitId.GetKey(); }
    const std::string& BannerAdUnitId() const { return m_keys.m_bannerAdUnitId.GetKey(); }
    int AdImpressionRoasValueCacheCount() const { return m_adImpressionRoasValueCacheCount; }

    Keys m_keys;
    bool m_verboseLogging = false;
    // The manager reads the Android switch in Android builds and this one in every other build.
    bool m_sendAdImpressionRoasValueIOS = true;
    bool m_sendAdImpressionRoasValueAndroid = true;
    // Counts only when the platform's own switch is on too; interstitial and rewarded revenue need
    // just that one.
    bool m_sendAdImpressionRoasValueForBanners = false;
    int m_adImpressionRoasValueCacheCount = 20;
};

} // namespace Ostrel::Ads::Applovin
