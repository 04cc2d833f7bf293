#pragma once
#include "core/Platform/Analytics/AnalyticsStatus.h"
#include "core/Platform/Enum/AdType.h"
#include "engine/Core/Signal.h"

#include <functional>
#include <optional>
#include <string>

namespace Ostrel::Core::Platform::Interfaces {

// The ad manager as the game sees it. Every show request ends its caller's flow through one of
// its callbacks, whatever happens to the advert.
class IAds {
public:
    using Action = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& errorCode)>;
    // None (or empty): the only rule of the advert's type.
    using CooldownId = std::optional<std::string>;
    using AdType = Modules::Core::Platform::Enum::AdType;

    virtual ~IAds() = default;

    virtual Engine::Event<bool>& EventRewardedVideoAvailabilityChanged() = 0;
    virtual Engine::Signal& EventRewardedVideoAdShowFailed() = 0;
    virtual Engine::Signal& EventRewardedVideoAdRequested() = 0;
    virtual Engine::Signal& EventRewardedVideoAdStarted() = 0;
    virtual Engine::Signal& EventRewardedVideoAdRewarded() = 0;
    virtual Engine::Signal& EventRewardedVideoAdClicked() = 0;
    virtual Engine::Signal& EventRewardedVideoAdCanceled() = 0;
    virtual Engine::Signal& EventRewardedVideoAdClosed() = 0;
    virtual Engine::Signal& EventInterstitialAdRequested() = 0;
    virtual Engine::Signal& EventInterstitialAdClicked() = 0;
    virtual Engine::Signal& EventInterstitialAdClosed() = 0;
    virtual Engine::Signal& EventInterstitialAdShowFailed() = 0;
    virtual Engine::Signal& EventBannerAdClicked() = 0;
    virtual Engine::Signal& EventBannerLoaded() = 0;

    virtual bool IsSkipRewardedVideo() const = 0;
    virtual void SetIsSkipRewardedVideo(bool value) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsSkipInterstitial() const = 0;
    virtual void SetIsSkipInterstitial(bool value) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsBannerLoaded() const = 0;

    // onError("-1") when the manager itself refuses.
    virtual void TryShowRewardedVideo(Action onClosed, Action onFinishedSuccess, Action onCanceled,
                                      ErrorAction onError, const std::string& placement,
                                      const CooldownId& cooldownId) = 0;
    // True when an interstitial was started.
    virtual bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement,
                                  const CooldownId& cooldownId) = 0;
    // True when the banner was shown.
    virtual bool DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // "Clear" restarts a rule's full length; "stop" ends it at once.
    virtual void ClearCooldown(const CooldownId& cooldownId) = 0;
    virtual void ClearCooldowns(AdType adType) = 0;
    virtual void StopCooldown(const CooldownId& cooldownId) = 0;
    virtual void StopCooldowns(AdType adType) = 0;
    virtual bool IsCooldownCompleted(const CooldownId& cooldownId) = 0;
    virtual void ClearInterstitialTimer() { ClearCooldowns(AdType::Inter); }
    virtual void StopInterstitialCooldown() { StopCooldowns(AdType::Inter); }
    virtual void OnShareAdsDataValueSet(Ostrel::Core::Platform::Analytics::AnalyticsStatus status) = 0;
};

} // namespace Ostrel::Core::Platform::Interfaces
