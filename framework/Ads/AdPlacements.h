#pragma once
#include "framework/Ads/IAdPlacements.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Ostrel::Core::Platform::Interfaces {
class IAds;
}

namespace VxCore::Ads {

// The game's pacing over the ad manager: a global switch (AppData::NoAds), placements switched off
// remotely, a first level and a least delay between interstitials. Every request ends in its
// callback, exactly once, whether an advert ran or not.
class AdPlacements final : public IAdPlacements {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using OnlineCheck = std::function<bool()>;

    // clock: the local wall clock (now by default); isOnline: the connectivity check.
    AdPlacements(Ostrel::Core::Platform::Interfaces::IAds& ads, OnlineCheck isOnline, Clock clock = {});

    void SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements) override;
    void ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                   std::function<void()> closeCallback) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closeCallback);
    void ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                           std::function<void(bool rewarded)> closeCallback) override;
    bool RewardedVideoAvailable() override;
    void UpdateBannerState(bool bannerEnabled) override;

    // Whether an interstitial at the placement passes the game's own rules now.
    bool InterstitialAllowed(InterstitialPlacement placement) const;
    const std::vector<int>& IgnorePlacements() const { return _ignorePlacements; }

private:
    std::chrono::system_clock::time_point Now() const;

    Ostrel::Core::Platform::Interfaces::IAds& _adsPlatform;
    OnlineCheck _isOnline;
    Clock _clock;
    int _interStart = 0;
    int _interDelay = 0;
    // Placement values; a number that names no placement is kept as it came.
    std::vector<int> _ignorePlacements;
    std::chrono::system_clock::time_point _prevInterTime = std::chrono::system_clock::time_point::min();
};

} // namespace VxCore::Ads
