/*
 * Registers the advertising services in the container and turns the settings into the mediation
 * adapter's configuration. The settings are read while the bindings are installed, so the values
 * handed over here are those of that moment. The placements are built later by a factory, which
 * takes the ad platform from the injector and gives them a clock based on the run's elapsed time.
 * The adapter's own installer runs last on the same container.
 */
#include "framework/Ads/AdsInstaller.h"

#include "core/Ads/Applovin/ApplovinAdInstaller.h"
#include "core/Ads/Applovin/ApplovinAdManager.h"
#include "core/Ads/State/AdsStateChecker.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Settings.h"
#include "framework/Ads/AdPlacements.h"
#include "framework/Analytics/AdsAnalyticsBridge.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/Tools/NetworkExtension.h"
#include "services/Ads/MediationService.h"

#include <chrono>

namespace VxCore::Ads {
namespace {

using Modules::Core::Platform::Enum::AdType;
using Ostrel::Ads::Applovin::ApplovinAdConfig;
using Ostrel::Ads::Applovin::ApplovinAdManager;
using Ostrel::Core::Ads::AdCooldownConfig;

std::shared_ptr<ApplovinAdConfig> ConfigFromSettings(const Engine::Settings& settings) {
    auto config = std::make_shared<ApplovinAdConfig>();
    config->m_keys.m_maxSdkKey = settings.String("ads_max_sdk_key");
    // Builds one pair of setting names per format: "banner" reads ads_banner_unit_id_android and
    // ads_banner_unit_id_ios.
    const auto key = [&](const std::string& format) {
        return Ostrel::Core::Ads::CrossPlatformKey{settings.String("ads_" + format + "_unit_id_android"),
                                                   settings.String("ads_" + format + "_unit_id_ios")};
    };
    config->m_keys.m_interstitialAdUnitId = key("interstitial");
    config->m_keys.m_rewardedlAdUnitId = key("rewarded");
    config->m_keys.m_bannerAdUnitId = key("banner");
    config->m_verboseLogging = settings.Bool("verbose_logging");
    // The configuration's own default serves as the fallback, so leaving the setting out changes
    // nothing.
    config->m_enableBannerOnStart = settings.Bool("ads_banner_on_start", config->m_enableBannerOnStart);
    const double advert = settings.Double("ads_advert_seconds", 5);
    // The default timeout follows the advert's length with 10 seconds to spare: an advert of 5
    // seconds gives 15. Setting ads_show_timeout replaces the sum.
    config->m_showTimeoutSec = static_cast<float>(settings.Double("ads_show_timeout", advert + 10));
    // The rules' ids name their remote keys: "ad_cooldown_value_inter", "ad_cooldown_value_reward".
    config->m_cooldownConfigs = {
        std::make_shared<AdCooldownConfig>("inter", AdType::Inter,
                                           static_cast<float>(settings.Double("ads_cooldown_inter", 30))),
        std::make_shared<AdCooldownConfig>("reward", AdType::Reward,
                                           static_cast<float>(settings.Double("ads_cooldown_reward", 0)))};
    return config;
}

// Reachability answers at once; without it a page is fetched to be sure.
void CheckConnection(std::function<void(bool)> answer) {
    const auto& reachability = Engine::DeviceServices::Current().reachability;
    // Only a yes is taken at its word. A no falls through to the page fetch just as a missing
    // service does, so the answer may come later and callers must not count on having it on
    // return.
    if (reachability && reachability->IsReachable()) return answer(true);
    Ostrel::Core::Utils::NetworkExtension::CheckInternetConnection(
        std::move(answer), Ostrel::Core::Utils::NetworkExtension::GoogleUrl());
}

// The cast to the clock's own tick is needed because a time point counted in fractional seconds
// does not convert implicitly to the one the placements' clock returns.
std::chrono::system_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

} // namespace

void AdsInstaller::InstallBindings(Engine::DI::Container& container) {
    const auto& settings = Engine::Settings::Current();
    container.Bind<Services::Ads::MediationService>().FromMethod<Services::Ads::MediationService>(
        [options = Services::Ads::MediationService::Options::FromSettings(settings)](Engine::DI::Injector&) {
            auto service = std::make_shared<Services::Ads::MediationService>(options);
            service->SetConnectivity(Tools::ConnectionChecker::IsOnline);
            return service;
        });
    container.Bind<Ostrel::Core::Ads::State::IAdsStateChecker, Ostrel::Core::Ads::State::AdsStateChecker>()
        .To<Ostrel::Core::Ads::State::AdsStateChecker>()
        .AsSingle();
    container.Bind<Ostrel::Core::Ads::IAdsAnalytics>().To<Analytics::AdsAnalyticsBridge>().AsSingle();
    // Wrapped in the exact ConnectionCheck type because the binding is looked up by type; a bare
    // function would not match it.
    container.Bind<ApplovinAdManager::ConnectionCheck>().FromInstance(
        ApplovinAdManager::ConnectionCheck(CheckConnection));
    // The delay between interstitials runs on the run's own clock from the wall-clock time at start:
    // moving the device clock does not skip it, and the harness's manual clock drives it.
    container.Bind<IAdPlacements>().FromMethod<AdPlacements>([](Engine::DI::Injector& injector) {
        // Steps back from now to the wall-clock time at which the run began. If the factory runs
        // at 10:00:12, 12 seconds in, startedAt is 10:00:00, and 95 seconds into the run the clock
        // reads 10:01:35.
        const auto startedAt = std::chrono::system_clock::now() - Seconds(Engine::Time::RealSinceStart());
        return std::make_shared<AdPlacements>(
            injector.Get<Ostrel::Core::Platform::Interfaces::IAds>(), Tools::ConnectionChecker::IsOnline,
            [startedAt] { return startedAt + Seconds(Engine::Time::RealSinceStart()); });
    });
    Ostrel::Ads::Applovin::ApplovinAdInstaller(ConfigFromSettings(settings)).InstallBindings(container);
}

} // namespace VxCore::Ads
