#pragma once
#include "framework/Ads/InterstitialPlacement.h"

#include <functional>
#include <string>

namespace VxCore::Ads {

// What the game's ad placements do; VxAdsManager forwards to the installed one.
class IAdPlacements {
public:
    virtual ~IAdPlacements() = default;
    virtual void SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements) = 0;
    // closeCallback continues the caller's flow once the advert is gone, or at once.
    virtual void ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                           std::function<void()> closeCallback) = 0;
    virtual void ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                                   std::function<void(bool rewarded)> closeCallback) = 0;
    virtual bool RewardedVideoAvailable() = 0;
    virtual void UpdateBannerState(bool bannerEnabled) = 0;
};

} // namespace VxCore::Ads
