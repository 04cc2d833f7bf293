#pragma once
#include "framework/Ads/IAdPlacements.h"
#include "framework/Ads/InterstitialPlacement.h"

#include <functional>
#include <memory>
#include <string>

namespace VxCore::Ads {

// The game's ad placements as the rest of the game calls them (all static, main thread).
class VxAdsManager {
public:
    using InterstitialPlacement = Ads::InterstitialPlacement;
    using RewardedVideoPlacement = Ads::RewardedVideoPlacement;

    static void SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements);
    static void ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                          std::function<void()> closeCallback);
    static void ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                                  std::function<void(bool rewarded)> closeCallback);
    static bool RewardedVideoAvailable();
    static void UpdateBannerState(bool bannerEnabled);

    // The placements in use; NoAdPlacements until the application installs others.
    static IAdPlacements& Placements();
    static void SetPlacements(std::shared_ptr<IAdPlacements> placements);
};

} // namespace VxCore::Ads
