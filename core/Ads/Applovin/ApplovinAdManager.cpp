/*
 * Drives the mediation service for rewarded, interstitial and banner adverts. OnInitialize() hooks
 * up the handlers, InitializeSdk() starts the service, and its Initialized callback sends the
 * consent flags and begins the first loads. From then on the service's callbacks steer the work: a
 * failed full-screen load schedules a retry, a closed rewarded advert requests the next, and a
 * paid impression goes to analytics, the revenue loggers and, if enabled, the revenue sender. The
 * loading flags keep sequences from overlapping, and the pause listener is removed while a
 * full-screen advert is up.
 */
#include "core/Ads/Applovin/ApplovinAdManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/DI/Injector.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Rx/ApplicationPause.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Ads::Applovin {

using Core::Ads::AdEventParameters;
using Core::Ads::AdEventTarget;
using Modules::Core::Platform::Enum::AdType;
using Services::Ads::AdFormat;
using Services::Ads::AdInfo;
using Services::Ads::ErrorInfo;

namespace {

// Reachability alone; the application installs a check that also probes a page when there is none.
void ReachabilityCheck(std::function<void(bool)> answer) {
    // A missing reachability service counts as offline. The answer is given before this function
    // returns.
    const auto& reachability = Engine::DeviceServices::Current().reachability;
    answer(reachability && reachability->IsReachable());
}

// Shared by the paid impression and click events, so both carry the same nine fields.
AdEventParameters ImpressionParameters(const AdInfo& info) {
    return {{"placement", info.Placement},
            {"revenue", info.Revenue},
            {"creative_id", info.CreativeIdentifier},
            {"network_name", info.NetworkName},
            {"network_placement", info.NetworkPlacement},
            {"ad_unit_id", info.AdUnitIdentifier},
            {"ad_format", info.AdFormat},
            {"revenue_precision", info.RevenuePrecision},
            {"waterfall_info", info.WaterfallInfo}};
}

} // namespace

void ApplovinAdManager::Inject(Engine::DI::Injector& injector) {
    m_service = &injector.Get<Services::Ads::MediationService>();
    m_roasValueSender = &injector.Get<RoasValueSender>();
    AdRevenueLoggers = injector.GetAll<IAdRevenueLogger>();
    // Both lookups are optional: without them the user id stays empty and WaitUntilConnected()
    // falls back to ReachabilityCheck.
    if (const auto* id = injector.TryGet<std::string>("appsflyer_id")) m_appsflyerId = *id;
    if (const auto* check = injector.TryGet<ConnectionCheck>()) m_checkConnection = *check;
    // The base comes last so that m_service and the sender are set before initialization can reach
    // OnInitialize(), which dereferences m_service straight away.
    AbstractAdManager::Inject(injector);
}

// Leaves the revenue loggers, user id and connection check at their defaults; the loggers and the
// check can be set through the public members.
void ApplovinAdManager::Construct(std::shared_ptr<ApplovinAdConfig> config,
                                  Services::Ads::MediationService& service, RoasValueSender& sender,
                                  Core::Ads::IAdsAnalytics* analytics,
                                  Core::Ads::State::IAdsStateChecker& checker) {
    m_service = &service;
    m_roasValueSender = &sender;
    AbstractAdManager::Construct(std::move(config), analytics, &checker);
}

// The retry timers and the pause listener hold callbacks that use this object, so they are dropped
// with it.
ApplovinAdManager::~ApplovinAdManager() {
    m_reloadRewardedAd.Dispose();
    m_reloadInterstitial.Dispose();
    m_pauseListener.Dispose();
}

// Seconds to wait, doubling up to a cap at attempt 6: attempt 1 gives 2, attempt 3 gives 8,
// attempt 6 and later give 64. Callers raise the count before asking, so the first retry waits 2
// s.
double ApplovinAdManager::RetryDelay(unsigned attempt) { return std::pow(2.0, std::min(6u, attempt)); }

void ApplovinAdManager::OnInitialize() {
    // The handlers must be in place before InitializeSdk() starts the service, or the Initialized
    // callback that begins the loads could be missed.
    RegisterCallbacks();
    SubscribeRoasEvent();
    SubscribeAdReviewMaxEvent();
    SubscribeAppPause();
    ClearCooldowns(AdType::Inter);
    ClearCooldowns(AdType::Reward);
}

void ApplovinAdManager::RegisterCallbacks() {
    auto& service = *m_service;
    const auto life = Life();
    // Handlers outlive nothing: a late callback after this manager is gone does nothing.
    auto guard = [life](auto fn) {
        return [life, fn](auto&&... args) {
            if (!life.expired()) fn(args...);
        };
    };
    service.Initialized.Add(guard([this] { OnSdkInitialized(); }));

    auto& rewarded = service.For(AdFormat::Rewarded);
    // Success ends the load sequence: the cleared flag lets LoadRewardVideo() start another, and
    // the next failure begins again at 2 s.
    rewarded.Loaded.Add(guard([this](const std::string&, const AdInfo&) {
        m_rewardedLoading = false;
        m_rewardedAdRetryAttempt = 0;
        RewardedVideoAvailabilityChangedEvent(true);
    }));
    // Rewarded loads are retried without a limit. The loading flag stays set through the network
    // wait and the delay, so LoadRewardVideo() can't start a second sequence meanwhile; the timer
    // therefore calls RequestRewardVideo(), which doesn't check the flag.
    rewarded.LoadFailed.Add(guard([this](const std::string&, const ErrorInfo&) {
        WaitUntilConnected([this] {
            ++m_rewardedAdRetryAttempt;
            // Replaces a retry that is still pending instead of adding a second one.
            m_reloadRewardedAd.Dispose();
            m_reloadRewardedAd = Engine::Timer::After(*this, RetryDelay(m_rewardedAdRetryAttempt),
                                                      [this] { RequestRewardVideo(); });
        });
    }));
    rewarded.Displayed.Add(
        guard([this](const std::string&, const AdInfo&) { RewardedVideoAdOpenedEvent(); }));
    rewarded.ReceivedReward.Add(
        guard([this](const std::string&, const AdInfo&) { RewardedVideoAdRewardedEvent(); }));
    rewarded.Clicked.Add(guard([this](const std::string&, const AdInfo& info) {
        RewardedVideoAdClickedEvent();
        SendClick(info);
    }));
    // The advert has been used, so the next is requested at once, and the pause listener that
    // ShowRewardedVideo() removed is put back.
    rewarded.Hidden.Add(guard([this](const std::string&, const AdInfo&) {
        RewardedVideoAdClosedEvent();
        LoadRewardVideo();
        SubscribeAppPause();
    }));
    rewarded.DisplayFailed.Add(guard([this](const std::string&, const ErrorInfo& error, const AdInfo&) {
        RewardedVideoAdShowFailedEvent(error.CodeName);
        LoadRewardVideo();
        SubscribeAppPause();
    }));

    auto& inter = service.For(AdFormat::Interstitial);
    inter.Loaded.Add(guard([this](const std::string&, const AdInfo&) {
        m_interstitialLoading = false;
        m_interstitialRetryAttempt = 0;
        InterstitialAdReadyEvent();
    }));
    // Retries stop at the configured maximum, and a negative setting counts as 0. With a maximum
    // of 3, failures one to three schedule retries after 2, 4 and 8 s; the fourth clears the
    // loading flag and gives up. Only a successful load resets the count.
    inter.LoadFailed.Add(guard([this](const std::string&, const ErrorInfo&) {
        if (m_interstitialRetryAttempt >=
            static_cast<unsigned>(std::max(0, Config().IntersitialReloadMaxAttempts()))) {
            Engine::Log::Info("Max interstitial reload attempts reached");
            m_interstitialLoading = false;
            return;
        }
        ++m_interstitialRetryAttempt;
        m_reloadInterstitial.Dispose();
        m_reloadInterstitial = Engine::Timer::After(*this, RetryDelay(m_interstitialRetryAttempt),
                                                    [this] { RequestInterstitial(); });
    }));
    inter.Clicked.Add(guard([this](const std::string&, const AdInfo& info) {
        InterstitialAdClickedEvent();
        SendClick(info);
    }));
    // Unlike the rewarded handler, this one requests no new load itself.
    inter.Hidden.Add(guard([this](const std::string&, const AdInfo&) {
        InterstitialAdClosedEvent();
        SubscribeAppPause();
    }));
    inter.DisplayFailed.Add(guard([this](const std::string&, const ErrorInfo& error, const AdInfo&) {
        InterstitialAdShowFailedEvent(error.CodeName);
        SubscribeAppPause();
    }));

    auto& banner = service.For(AdFormat::Banner);
    banner.Loaded.Add(guard([this](const std::string&, const AdInfo&) { BannerAdLoadedEvent(); }));
    banner.LoadFailed.Add(guard(
        [this](const std::string&, const ErrorInfo& error) { BannerAdLoadFailedEvent(error.CodeName); }));
    banner.Clicked.Add(guard([this](const std::string&, const AdInfo& info) {
        BannerAdClickedEvent();
        SendClick(info);
    }));

    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        service.For(format).RevenuePaid.Add(
            guard([this](const std::string& unit, const AdInfo* info) { OnAdRevenuePaidEvent(unit, info); }));
}

// Adds a RevenuePaid handler of its own beside OnAdRevenuePaidEvent(), so switching this off
// leaves the analytics reports untouched. Banners need their own setting as well as the platform's
// switch.
void ApplovinAdManager::SubscribeRoasEvent() {
#ifdef __ANDROID__
    const bool enabled = Config().SendAdImpressionRoasValueAndroid();
#else
    const bool enabled = Config().SendAdImpressionRoasValueIOS();
#endif
    if (!enabled) return;
    const auto life = Life();
    auto handler = [this, life](const std::string& unit, const AdInfo* info) {
        if (!life.expired()) SendAdImpressionRoasValue(unit, info);
    };
    m_service->For(AdFormat::Interstitial).RevenuePaid.Add(handler);
    m_service->For(AdFormat::Rewarded).RevenuePaid.Add(handler);
    if (Config().SendAdImpressionRoasValueForBanners())
        m_service->For(AdFormat::Banner).RevenuePaid.Add(handler);
}

void ApplovinAdManager::SubscribeAdReviewMaxEvent() {
    const auto life = Life();
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        m_service->For(format).ReviewCreativeIdGenerated.Add(
            [this, life](const std::string& unit, const std::string& creative, const AdInfo& info) {
                if (!life.expired()) OnAdReviewCreativeIdGeneratedEvent(unit, creative, info);
            });
}

// Sends the collected revenue whenever the application pauses. The old subscription is disposed
// first, so repeated calls from the close, failure and timeout paths still leave one listener.
void ApplovinAdManager::SubscribeAppPause() {
    m_pauseListener.Dispose();
    const auto life = Life();
    m_pauseListener = Engine::Rx::ApplicationPause().Subscribe([this, life](bool paused) {
        if (life.expired()) return;
        Engine::Log::Info(std::string("ApplovinAdManager.OnApplicationPause value: ") +
                          (paused ? "True" : "False"));
        if (paused) m_roasValueSender->Send();
    });
}

// Called just before a full-screen advert is shown, so that a pause during the advert does not
// trigger a send.
void ApplovinAdManager::UnsubscribeAppPause() { m_pauseListener.Dispose(); }

void ApplovinAdManager::InitializeSdk() {
    if (Config().MaxSdkKey().empty()) {
        Engine::Log::Warning("Applovin max sdk key is empty");
        return;
    }
    // The key and user id are handed over before the start. The outcome arrives later through
    // Initialized, which leads to OnSdkInitialized().
    m_service->SetSdkKey(Config().MaxSdkKey());
    m_service->SetUserId(m_appsflyerId);
    m_service->InitializeSdk();
    if (Config().VerboseLogging()) m_service->SetVerboseLogging(true);
}

void ApplovinAdManager::OnSdkInitialized() {
    // Consent goes first: OnShareAdsDataValueSet() skips the service until it is initialized, so
    // an earlier choice reaches it here, ahead of the first load request.
    OnShareAdsDataValueSet(SendStatus);
    LoadRewardVideo();
    LoadInterstitial();
    // A window may have asked for the banner before the service was up.
    if (Config().EnableBannerOnStart() || BannerWanted()) LoadBanner();
}

void ApplovinAdManager::OnShareAdsDataValueSet(AnalyticsStatus status) {
    AbstractAdManager::OnShareAdsDataValueSet(status);
    if (!m_service || !m_service->IsInitialized()) return;
    // One choice sets two opposite flags: sharing allowed means consent true and do-not-sell
    // false.
    m_service->SetHasUserConsent(IsShareAdsData());
    m_service->SetDoNotSell(!IsShareAdsData());
}

// Runs the action once the check reports a connection, asking again every 10 s (10000 / 1000.0)
// for as long as it does not. With ReachabilityCheck and a working network, the action runs before
// this call returns.
void ApplovinAdManager::WaitUntilConnected(std::function<void()> then) {
    const auto life = Life();
    auto check = m_checkConnection ? m_checkConnection : ConnectionCheck(ReachabilityCheck);
    // Relies on the check answering once, because a negative answer moves the action on into the
    // timer. The lambda is mutable to allow that move.
    check([this, life, then = std::move(then)](bool connected) mutable {
        if (life.expired()) return;
        if (connected) return then();
        Engine::Timer::After(*this, m_delayMiliseconds / 1000.0, [this, then = std::move(then)]() mutable {
            WaitUntilConnected(std::move(then));
        });
    });
}

// Entry point for a new sequence; it does nothing before the service is initialized or while a
// sequence is running.
void ApplovinAdManager::LoadRewardVideo() {
    if (!m_service->IsInitialized() || m_rewardedLoading) return;
    m_rewardedLoading = true;
    RequestRewardVideo();
}

void ApplovinAdManager::RequestRewardVideo() {
    // Withdraws availability before each request, retries included; the Loaded handler announces
    // it again.
    RewardedVideoAvailabilityChangedEvent(false);
    m_service->LoadAd(AdFormat::Rewarded, Config().RewardedAdUnitId());
}

void ApplovinAdManager::LoadInterstitial() {
    if (!m_service->IsInitialized() || m_interstitialLoading) return;
    m_interstitialLoading = true;
    RequestInterstitial();
}

// Waits for the network before every request, whereas a rewarded load waits only after a failure.
void ApplovinAdManager::RequestInterstitial() {
    WaitUntilConnected(
        [this] { m_service->LoadAd(AdFormat::Interstitial, Config().InterstitialAdUnitId()); });
}

void ApplovinAdManager::LoadBanner() {
    // The service keeps a created banner loaded and refreshed; it is created once.
    if (!m_service->IsInitialized() || m_bannerLoading) return;
    m_isBannerLoaded = false;
    const std::string unit = Config().BannerAdUnitId();
    if (unit.empty()) return;
    // Set only once there is an ad unit to create, and not cleared afterwards, so later calls stop
    // at the check above.
    m_bannerLoading = true;
    WaitUntilConnected([this, unit] {
        const auto place = Config().BannerPosition() == Core::Ads::BannerPosition::Bottom
                               ? Services::Ads::MediationService::BannerPlace::BottomCenter
                               : Services::Ads::MediationService::BannerPlace::TopCenter;
        m_service->CreateBanner(unit, place);
        m_service->SetBannerBackgroundColor(unit, 0, 0, 0, 0);
    });
}

void ApplovinAdManager::ShowRewardedVideo() {
    AbstractAdManager::ShowRewardedVideo();
    // Must come before ShowAd(), or the listener could still react to a pause caused by the
    // advert.
    UnsubscribeAppPause();
    m_service->ShowAd(AdFormat::Rewarded, Config().RewardedAdUnitId());
}

void ApplovinAdManager::OnShowInterstitial() {
    AbstractAdManager::OnShowInterstitial();
    UnsubscribeAppPause();
    m_service->ShowAd(AdFormat::Interstitial, Config().InterstitialAdUnitId());
}

void ApplovinAdManager::OnShowTimedOut() {
    m_service->DismissFullscreenAd();
    // The advert the service gave up on is gone; the next one is loaded.
    LoadRewardVideo();
    // Restored here without relying on a Hidden or DisplayFailed callback; should one still
    // arrive, it merely replaces the listener.
    SubscribeAppPause();
}

void ApplovinAdManager::ShowBanner() { m_service->ShowBanner(Config().BannerAdUnitId()); }

void ApplovinAdManager::HideBanner() {
    AbstractAdManager::HideBanner();
    m_service->HideBanner(Config().BannerAdUnitId());
}

bool ApplovinAdManager::IsRewardedVideoReady() {
    // Asks the service each time instead of using m_rewardedLoading, which tells only whether a
    // load sequence is running.
    return m_service->IsAdReady(AdFormat::Rewarded, Config().RewardedAdUnitId());
}

bool ApplovinAdManager::IsInterstitialReady() {
    return m_service->IsAdReady(AdFormat::Interstitial, Config().InterstitialAdUnitId());
}

void ApplovinAdManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo* adInfo) {
    if (!adInfo) {
        Engine::Log::Error("Max adInfo is null");
        return;
    }
    const AdInfo& info = *adInfo;
    // NaN, infinite and negative amounts are dropped before anything is reported, so they can't
    // distort revenue totals; 0 passes.
    if (!std::isfinite(info.Revenue) || info.Revenue < 0) {
        Engine::Log::Error("Max ad revenue is not a valid amount; the impression is not reported");
        return;
    }
    if (!m_analytics) return;
    // Each valid impression gives three analytics events: this one and max_ad_impression go to
    // Firebase, and the detailed ad_impression_show_max goes to the in-house target. The loggers
    // receive the same amount, also marked as USD.
    m_analytics->CustomEvent("ad_impression",
                             {{"ad_platform", std::string("AppLovin")},
                              {"ad_source", info.NetworkName},
                              {"ad_unit_name", info.AdUnitIdentifier},
                              {"ad_format", info.AdFormat},
                              {"value", info.Revenue},
                              {"currency", std::string("USD")}},
                             AdEventTarget::Firebase, false);
    m_analytics->CustomEvent("ad_impression_show_max", ImpressionParameters(info), AdEventTarget::Inhouse,
                             false);
    for (auto* logger : AdRevenueLoggers)
        logger->LogAdRevenue(info.NetworkName, info.Revenue, "USD",
                             {{"network_placement", info.NetworkPlacement},
                              {"ad_unit_id", info.AdUnitIdentifier},
                              {"ad_format", info.AdFormat}});
    m_analytics->CustomEvent("max_ad_impression", {{"value", info.Revenue}, {"currency", std::string("USD")}},
                             AdEventTarget::Firebase, false);
}

void ApplovinAdManager::SendAdImpressionRoasValue(const std::string&, const AdInfo* adInfo) {
    if (!adInfo) {
        Engine::Log::Error("Max adInfo is null");
        return;
    }
    // Only hands the amount to the sender; the pause listener is what calls Send() from this
    // class.
    m_roasValueSender->AddEvent(adInfo->Revenue);
}

void ApplovinAdManager::SendClick(const AdInfo& info) {
    if (m_analytics)
        m_analytics->CustomEvent("ad_impression_click_max", ImpressionParameters(info),
                                 AdEventTarget::Inhouse, false);
}

void ApplovinAdManager::OnAdReviewCreativeIdGeneratedEvent(const std::string& adUnitId,
                                                           const std::string& creativeId,
                                                           const AdInfo& info) {
    if (!m_analytics) return;
    // The ids passed with the callback get their own keys, creative_adreview_id and
    // ad_unit_adreview_id, so they stay distinct from creative_id and ad_unit_id taken from the
    // advert's info.
    m_analytics->CustomEvent("ad_review_max",
                             {{"placement", info.Placement},
                              {"revenue", info.Revenue},
                              {"creative_id", info.CreativeIdentifier},
                              {"network_name", info.NetworkName},
                              {"network_placement", info.NetworkPlacement},
                              {"ad_unit_id", info.AdUnitIdentifier},
                              {"ad_format", info.AdFormat},
                              {"waterfall_info", info.WaterfallInfo},
                              {"revenue_precision", info.RevenuePrecision},
                              {"creative_adreview_id", creativeId},
                              {"ad_unit_adreview_id", adUnitId}},
                             AdEventTarget::Inhouse, false);
}

} // namespace Ostrel::Ads::Applovin
