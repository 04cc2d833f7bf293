#pragma once
#include "core/Ads/AbstractAdConfig.h"
#include "core/Ads/AdCooldown.h"
#include "core/Ads/IAdsAnalytics.h"
#include "core/Ads/State/IAdsStateChecker.h"
#include "core/Platform/Interfaces/IAds.h"
#include "engine/Core/Object.h"
#include "engine/DI/IInjectable.h"
#include "engine/Rx/Disposable.h"

#include <map>
#include <memory>
#include <string>

namespace Ostrel::Core::Ads {

// The service-independent half of advertising: cooldown rules, the callbacks of the advert in
// flight, the game's events and analytics events. An adapter for one mediation service derives
// from it and fills in the service calls. Each full-screen advert ends exactly once (closed,
// failed, or ended by the show watchdog), and only one is on screen at a time.
class AbstractAdManager : public Platform::Interfaces::IAds,
                          public Engine::DI::IInjectable,
                          public Engine::Object {
public:
    using AnalyticsStatus = Ostrel::Core::Platform::Analytics::AnalyticsStatus;

    ~AbstractAdManager() override;

    // Container: config (AbstractAdConfig), analytics (IAdsAnalytics), the state checker and,
    // optionally, the AnalyticsStatus "Ads"; then Initialize().
    void Inject(Engine::DI::Injector& injector) override;
    // For callers that wire by hand; the same as Inject followed by nothing else.
    void Construct(std::shared_ptr<AbstractAdConfig> config, IAdsAnalytics* analytics,
                   State::IAdsStateChecker* stateChecker);
    void Initialize();

    // IAds
    Engine::Event<bool>& EventRewardedVideoAvailabilityChanged() override {
        return m_rewardedAvailabilityChanged;
    }
    Engine::Signal& EventRewardedVideoAdShowFailed() override { return m_rewardedShowFailed; }
    Engine::Signal& EventRewardedVideoAdRequested() override { return m_rewardedRequested; }
    Engine::Signal& EventRewardedVideoAdStarted() override { return m_rewardedStarted; }
    Engine::Signal& EventRewardedVideoAdRewarded() override { return m_rewardedRewarded; }
    Engine::Signal& EventRewardedVideoAdClicked() override { return m_rewardedClicked; }
    Engine::Signal& EventRewardedVideoAdCanceled() override { return m_rewardedCanceled; }
    Engine::Signal& EventRewardedVideoAdClosed() override { return m_rewardedClosed; }
    Engine::Signal& EventInterstitialAdRequested() override { return m_interRequested; }
    Engine::Signal& EventInterstitialAdClicked() override { return m_interClicked; }
    Engine::Signal& EventInterstitialAdClosed() override { return m_interClosed; }
    Engine::Signal& EventInterstitialAdShowFailed() override { return m_interShowFailed; }
    Engine::Signal& EventBannerAdClicked() override { return m_bannerClicked; }
    Engine::Signal& EventBannerLoaded() override { return m_bannerLoaded; }
    Engine::Signal EventInterstitialAdLoadFailed;

    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool value) override { m_isSkipRewardedVideo = value; }
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool value) override { m_isSkipInterstitial = value; }
    // A video could start now: loaded, its cooldown over, no advert on screen, not guarded.
    bool IsRewardedVideoAvailable() override;
    // An interstitial could start now: loaded, allowed, its cooldown over, no advert on screen.
    bool IsInterstitialAvailable() override;
    bool IsBannerLoaded() const override { return m_isBannerLoaded; }
    bool IsShareAdsData() const { return SendStatus != AnalyticsStatus::Disabled; }
    // A full-screen advert is with the service and has not ended yet.
    bool IsFullscreenAdShowing() const { return m_rewardedInFlight || m_interInFlight; }

    void TryShowRewardedVideo(Action onClosed, Action onFinishedSuccess, Action onCanceled,
                              ErrorAction onError, const std::string& placement,
                              const CooldownId& cooldownId) override;
    bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement,
                          const CooldownId& cooldownId) override;
    bool DisplayBanner() override;
    // Overrides call this first: it forgets the wish for a banner.
    void HideBanner() override;

    void ClearCooldown(const CooldownId& cooldownId) override;
    void ClearCooldowns(AdType adType) override;
    void StopCooldown(const CooldownId& cooldownId) override;
    void StopCooldowns(AdType adType) override;
    bool IsCooldownCompleted(const CooldownId& cooldownId) override;
    void OnShareAdsDataValueSet(AnalyticsStatus status) override { SendStatus = status; }

    // Notifications from the adapter.
    void RewardedVideoAvailabilityChangedEvent(bool isAvailable);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdClosedEvent();
    void CallEventInterstitialAdShowFailed() { m_interShowFailed.Raise(); }
    void BannerAdLoadedEvent();
    void BannerAdClickedEvent() { m_bannerClicked.Raise(); }
    void BannerAdLoadFailedEvent(const std::string& errorCode);

    // "fail_reason" then "placement" (when not empty), to analytics.
    void OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                         const std::string& placement);

    virtual std::string AdSystemName() const = 0;

    AnalyticsStatus SendStatus = AnalyticsStatus::Enabled;

    // Log text of a show that did not report back within the configured time.
    static constexpr const char* ShowTimeoutCode = "ShowTimeout";

protected:
    // Adapter operations, in this order.
    virtual void ShowRewardedVideo() { m_rewardedRequested.Raise(); }
    virtual void OnShowInterstitial() { m_interRequested.Raise(); }
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void OnInitialize() = 0;
    // The show watchdog gave up on the advert on screen: take it away.
    virtual void OnShowTimedOut() {}

    // Ads are allowed unless the "no_ads" preference is non-zero.
    bool HasAds() const;
    void ReloadInterstitial();
    // The rule, or none after a logged error; never throws for a missing rule.
    AdCooldown* FindAdCooldown(AdType adType, const CooldownId& cooldownId);
    // The rule; throws AdsConfigError where the configuration cannot name one.
    AdCooldown* GetAdCooldown(AdType adType, const CooldownId& cooldownId);
    void SendEvent(const std::string& eventName, const std::string& placement);
    bool BannerWanted() const { return m_bannerWanted; }

    std::shared_ptr<AbstractAdConfig> m_adsConfig;
    IAdsAnalytics* m_analytics = nullptr;
    State::IAdsStateChecker* m_adsStateChecker = nullptr;
    std::string m_placement;
    std::string m_currentCooldown;
    bool m_isBannerLoaded = false;
    int m_interstitialReloadAttempts = 0;
    Engine::Rx::Disposable m_interReload;
    bool m_rewardedVideoAdRewarded = false;

private:
    void StartWatchdog();
    void OnWatchdog();
    void EndRewardedFlight();
    void EndInterstitialFlight();
    bool RuleCompleted(AdType adType);

    Engine::Event<bool> m_rewardedAvailabilityChanged;
    Engine::Signal m_rewardedShowFailed, m_rewardedRequested, m_rewardedStarted, m_rewardedRewarded,
        m_rewardedClicked, m_rewardedCanceled, m_rewardedClosed, m_interRequested, m_interClicked,
        m_interClosed, m_interShowFailed, m_bannerClicked, m_bannerLoaded;

    Action m_onRewardedVideoAdClosedCommonAction;
    Action m_onRewardedVideoAdFinishedSuccessAction;
    Action m_onRewardedVideoAdCanceledAction;
    ErrorAction m_onRewardedVideoAdErrorAction;
    Action m_onInterstitialAdClosedCommonAction;
    ErrorAction m_onInterstitialAdErrorAction;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
    bool m_rewardedInFlight = false;
    bool m_interInFlight = false;
    bool m_bannerWanted = false;
    Engine::Rx::Disposable m_watchdog;
    std::map<std::string, std::unique_ptr<AdCooldown>> m_cooldowns;
};

} // namespace Ostrel::Core::Ads
