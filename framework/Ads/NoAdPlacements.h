#pragma once
#include "framework/Ads/IAdPlacements.h"

namespace VxCore::Ads {

// Placements while no ad mediation is present: never an advert, every flow continues at
// once, a rewarded video closes unrewarded.
class NoAdPlacements final : public IAdPlacements {
public:
    void SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements) override;
    void ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                   std::function<void()> closeCallback) override;
    void ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                           std::function<void(bool rewarded)> closeCallback) override;
    bool RewardedVideoAvailable() override { return false; }
    void UpdateBannerState(bool bannerEnabled) override { _bannerWanted = bannerEnabled; }
    bool BannerWanted() const { return _bannerWanted; }

private:
    bool _bannerWanted = false;
};

} // namespace VxCore::Ads
