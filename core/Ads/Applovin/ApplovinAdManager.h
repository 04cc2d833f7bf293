#pragma once
#include "core/Ads/AbstractAdManager.h"
#include "core/Ads/Applovin/ApplovinAdConfig.h"
#include "core/Ads/Applovin/IAdRevenueLogger.h"
#include "core/Ads/Applovin/RoasValueSender.h"
#include "services/Ads/MediationService.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Ostrel::Ads::Applovin {

// The ad manager over the mediation service: starts it, loads the three formats (one load at a
// time per format, retried after 2, 4, 8 ... 64 s, waiting for the network while offline), turns
// its callbacks into the core's notifications and reports every paid impression.
class ApplovinAdManager : public Core::Ads::AbstractAdManager {
public:
    // Answers once, on the frame loop, whether the device can reach the network.
    using ConnectionCheck = std::function<void(std::function<void(bool connected)>)>;

    static constexpr int DelayMiliseconds = 10000;

    // Container: the core's members, the MediationService, RoasValueSender, every IAdRevenueLogger
    // (optional), "appsflyer_id" (optional), the ConnectionCheck (optional), then Initialize().
    void Inject(Engine::DI::Injector& injector) override;
    // Hand wiring (tests): the same members.
    void Construct(std::shared_ptr<ApplovinAdConfig> config, Services::Ads::MediationService& service,
                   RoasValueSender& sender, Core::Ads::IAdsAnalytics* analytics,
                   Core::Ads::State::IAdsStateChecker& checker);
    ~ApplovinAdManager() override;

    std::string AdSystemName() const override { return "Applovin"; }
    void HideBanner() override;
    void OnShareAdsDataValueSet(AnalyticsStatus status) override;

    // Starts the service (the start-up waiter); without an SDK key nothing ever loads.
    void InitializeSdk();
    void SetConnectionCheck(ConnectionCheck check) { m_checkConnection = std::move(check); }

    std::vector<IAdRevenueLogger*> AdRevenueLoggers;

protected:
    void ShowRewardedVideo() override;
    void OnShowInterstitial() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void LoadBanner() override;
    bool IsRewardedVideoReady() override;
    bool IsInterstitialReady() override;
    void OnInitialize() override;
    void OnShowTimedOut() override;

private:
    const ApplovinAdConfig& Config() const { return static_cast<const ApplovinAdConfig&>(*m_adsConfig); }
    static double RetryDelay(unsigned attempt);
    void RegisterCallbacks();
    void SubscribeRoasEvent();
    void SubscribeAdReviewMaxEvent();
    void SubscribeAppPause();
    void UnsubscribeAppPause();
    void OnSdkInitialized();
    void LoadRewardVideo();
    void RequestRewardVideo();
    void RequestInterstitial();
    void WaitUntilConnected(std::function<void()> then);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const Services::Ads::AdInfo* adInfo);
    void SendAdImpressionRoasValue(const std::string& adUnitId, const Services::Ads::AdInfo* adInfo);
    void SendClick(const Services::Ads::AdInfo& adInfo);
    void OnAdReviewCreativeIdGeneratedEvent(const std::string& adUnitId, const std::string& creativeId,
                                            const Services::Ads::AdInfo& adInfo);

    Services::Ads::MediationService* m_service = nullptr;
    RoasValueSender* m_roasValueSender = nullptr;
    std::string m_appsflyerId;
    ConnectionCheck m_checkConnection;
    unsigned m_rewardedAdRetryAttempt = 0;
    unsigned m_interstitialRetryAttempt = 0;
    int m_delayMiliseconds = DelayMiliseconds;
    // A load sequence (network wait, load, retry) is under way for the format.
    bool m_rewardedLoading = false, m_interstitialLoading = false, m_bannerLoading = false;
    Engine::Rx::Disposable m_reloadRewardedAd, m_reloadInterstitial, m_pauseListener;
};

} // namespace Ostrel::Ads::Applovin
