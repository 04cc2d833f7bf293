#pragma once
#include "framework/Ads/IAdPlacements.h"

#include <functional>
#include <string>
#include <vector>

namespace VxCore::Ads::Testing {

// Ad placements steered by a test: a switch for rewarded-video readiness, interstitials that
// close at once, and rewarded videos held open until the test finishes them.
class ScriptedAdPlacements final : public IAdPlacements {
public:
    bool VideoReady = false;
    int AvailabilityChecks = 0;
    // "interstitial home", "video more_live", ... in call order.
    std::vector<std::string> Calls;

    void SetRemoteParameters(int, int, const std::string&) override {}
    void ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                   std::function<void()> closeCallback) override {
        Calls.push_back("interstitial " + PlacementName(placement));
        if (closeCallback) closeCallback();
    }
    void ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                           std::function<void(bool)> closeCallback) override {
        Calls.push_back("video " + PlacementName(placement));
        _reward = std::move(rewardCallback);
        _close = std::move(closeCallback);
    }
    bool RewardedVideoAvailable() override {
        ++AvailabilityChecks;
        return VideoReady;
    }
    void UpdateBannerState(bool) override {}

    // Ends the video on screen, granting the reward first when asked.
    void FinishVideo(bool rewarded) {
        auto reward = std::move(_reward);
        auto close = std::move(_close);
        if (rewarded && reward) reward();
        if (close) close(rewarded);
    }

private:
    std::function<void()> _reward;
    std::function<void(bool)> _close;
};

} // namespace VxCore::Ads::Testing
