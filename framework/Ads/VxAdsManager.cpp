/*
 * Forwards the game's static ad calls to one shared placements object that can be swapped while
 * the game runs. Each forwarding call looks the object up again through Placements(), so a swap
 * made by SetPlacements takes effect from the next call. The default object shows nothing but
 * still runs the close callbacks at once, so a caller waiting for an ad to close carries on.
 */
#include "framework/Ads/VxAdsManager.h"

#include "framework/Ads/NoAdPlacements.h"

namespace VxCore::Ads {
namespace {
std::shared_ptr<IAdPlacements>& Current() {
    static std::shared_ptr<IAdPlacements> placements = std::make_shared<NoAdPlacements>();
    return placements;
}
} // namespace

void NoAdPlacements::SetRemoteParameters(int, int, const std::string&) {}

void NoAdPlacements::ShowInterstitialIfAllowed(InterstitialPlacement, std::function<void()> closeCallback) {
    if (closeCallback) closeCallback();
}

void NoAdPlacements::ShowRewardedVideo(RewardedVideoPlacement, std::function<void()>,
                                       std::function<void(bool)> closeCallback) {
    // False reports that no reward was earned; the reward callback is left unnamed and does not
    // run here.
    if (closeCallback) closeCallback(false);
}

IAdPlacements& VxAdsManager::Placements() { return *Current(); }

void VxAdsManager::SetPlacements(std::shared_ptr<IAdPlacements> placements) {
    // Null puts the do-nothing object back, so Placements() has an object to dereference.
    Current() = placements ? std::move(placements) : std::make_shared<NoAdPlacements>();
}

void VxAdsManager::SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements) {
    Placements().SetRemoteParameters(interStart, interDelay, ignorePlacements);
}

void VxAdsManager::ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                             std::function<void()> closeCallback) {
    Placements().ShowInterstitialIfAllowed(placement, std::move(closeCallback));
}

void VxAdsManager::ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                                     std::function<void(bool)> closeCallback) {
    Placements().ShowRewardedVideo(placement, std::move(rewardCallback), std::move(closeCallback));
}

bool VxAdsManager::RewardedVideoAvailable() { return Placements().RewardedVideoAvailable(); }

void VxAdsManager::UpdateBannerState(bool bannerEnabled) { Placements().UpdateBannerState(bannerEnabled); }

} // namespace VxCore::Ads
