#include "app/AdsContext.h"

#include "core/Ads/Applovin/ApplovinAdInstaller.h"
#include "core/Ads/Applovin/ApplovinAdManager.h"
#include "core/Ads/State/AdsStateChecker.h"
#include "core/Platform/Commands/AbstractCommand.h"
#include "core/Platform/Commands/ActionCommand.h"
#include "core/Platform/Interfaces/IWaiter.h"
#include "core/RemoteConfigs/FirebaseRemoteConfigsMapper.h"
#include "core/RemoteConfigs/IRemoteConfigsProvider.h"
#include "core/Storage/Storage.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scheduler.h"
#include "engine/DI/Container.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Settings.h"
#include "framework/Ads/AdPlacements.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Analytics/AdsAnalyticsBridge.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/Tools/NetworkExtension.h"
#include "services/Ads/MediationService.h"
#include "services/Cloud/RemoteConfigClient.h"

#include <chrono>
#include <map>

namespace App {
namespace {

using Modules::Core::Platform::Enum::AdType;
using Ostrel::Ads::Applovin::ApplovinAdConfig;
using Ostrel::Ads::Applovin::ApplovinAdManager;
using Ostrel::Core::Ads::AdCooldownConfig;
namespace Rc = Modules::Core::Scripts::RemoteConfigs;

AdsContext* g_current = nullptr;

std::shared_ptr<ApplovinAdConfig> ConfigFromSettings(const Engine::Settings& settings) {
    auto config = std::make_shared<ApplovinAdConfig>();
    config->m_keys.m_maxSdkKey = settings.String("ads_max_sdk_key");
    const auto key = [&](const std::string& format) {
        return Ostrel::Core::Ads::CrossPlatformKey{settings.String("ads_" + format + "_unit_id_android"),
                                                   settings.String("ads_" + format + "_unit_id_ios")};
    };
    config->m_keys.m_interstitialAdUnitId = key("interstitial");
    config->m_keys.m_rewardedlAdUnitId = key("rewarded");
    config->m_keys.m_bannerAdUnitId = key("banner");
    config->m_verboseLogging = settings.Bool("verbose_logging");
    config->m_enableBannerOnStart = settings.Bool("ads_banner_on_start", config->m_enableBannerOnStart);
    const double advert = settings.Double("ads_advert_seconds", 5);
    config->m_showTimeoutSec = static_cast<float>(settings.Double("ads_show_timeout", advert + 10));
    config->m_cooldownConfigs = {
        std::make_shared<AdCooldownConfig>("inter", AdType::Inter,
                                           static_cast<float>(settings.Double("ads_cooldown_inter", 30))),
        std::make_shared<AdCooldownConfig>("reward", AdType::Reward,
                                           static_cast<float>(settings.Double("ads_cooldown_reward", 0)))};
    return config;
}

// Remote values for the ad configuration, from the cloud remote-config client; the last good
// value of each key is kept for this run.
class RemoteValues final : public Rc::IRemoteConfigsProvider {
public:
    bool IsReady() const override { return Client().IsReady(); }
    std::string GetConfig(const std::string& key) const override { return Client().GetString(key); }
    void SetDefaultValue(const std::string& key, const std::string& value) override {
        _lastGood[key] = value;
    }
    std::string GetDefaultConfig(const std::string& key) const override {
        const auto found = _lastGood.find(key);
        return found == _lastGood.end() ? std::string() : found->second;
    }
    void HandleRemoteConfigIssue(const std::string& name, const std::string& received,
                                 const std::string& applied) override {
        if (received.empty()) return; // not set remotely
        Engine::Log::Warning("Remote value " + name + " = \"" + received + "\" refused; keeping " + applied);
    }

private:
    static Services::Cloud::RemoteConfigClient& Client() {
        return Services::Cloud::RemoteConfigClient::DefaultInstance();
    }
    std::map<std::string, std::string> _lastGood;
};

// Reachability answers at once; without it a page is fetched to be sure.
void CheckConnection(std::function<void(bool)> answer) {
    const auto& reachability = Engine::DeviceServices::Current().reachability;
    if (reachability && reachability->IsReachable()) return answer(true);
    Ostrel::Core::Utils::NetworkExtension::CheckInternetConnection(
        std::move(answer), Ostrel::Core::Utils::NetworkExtension::GoogleUrl());
}

} // namespace

struct AdsContext::State {
    std::shared_ptr<ApplovinAdConfig> config;
    Engine::DI::Container container;
    VxCore::Analytics::AdsAnalyticsBridge analytics;
    RemoteValues remoteValues;
    std::unique_ptr<Modules::Core::Platform::Commands::AbstractCommand> waiter;
    ApplovinAdManager* manager = nullptr;
    Services::Ads::MediationService* mediation = nullptr;
    std::uint64_t fetchedHandler = 0;

    void ApplyRemoteValues() {
        Rc::FirebaseRemoteConfigsMapper mapper([this] { return &remoteValues; });
        mapper.SetRemoteConfigsValue(*config);
        for (const auto& rule : config->m_cooldownConfigs)
            mapper.SetRemoteConfigsValue(*rule);
    }
};

AdsContext::AdsContext() = default;
AdsContext::AdsContext(const AdsContext& other) : Component(other) {}
AdsContext::~AdsContext() = default;

AdsContext* AdsContext::Current() { return g_current; }

Services::Ads::MediationService* AdsContext::Mediation() const {
    return _state ? _state->mediation : nullptr;
}

Ostrel::Core::Platform::Interfaces::IAds* AdsContext::Ads() const {
    return _state ? _state->manager : nullptr;
}

void AdsContext::Awake() {
    const auto& settings = Engine::Settings::Current();
    _state = std::make_unique<State>();
    auto& state = *_state;
    state.config = ConfigFromSettings(settings);
    state.ApplyRemoteValues();

    auto& container = state.container;
    const auto options = Services::Ads::MediationService::Options::FromSettings(settings);
    container.Bind<Services::Ads::MediationService>().FromMethod<Services::Ads::MediationService>(
        [options](Engine::DI::Injector&) {
            return std::make_shared<Services::Ads::MediationService>(options);
        });
    container.Bind<Ostrel::Storage::IStorage, Ostrel::Storage::Storage>()
        .To<Ostrel::Storage::Storage>()
        .AsSingle();
    container.Bind<Ostrel::Core::Ads::IAdsAnalytics>().FromInstance(state.analytics);
    container.Bind<Ostrel::Core::Ads::State::IAdsStateChecker, Ostrel::Core::Ads::State::AdsStateChecker>()
        .To<Ostrel::Core::Ads::State::AdsStateChecker>()
        .AsSingle();
    container.Bind<ApplovinAdManager::ConnectionCheck>().FromInstance(
        ApplovinAdManager::ConnectionCheck(CheckConnection));
    container.Bind<Modules::Core::Platform::Commands::ActionCommand::Factory>().AsSingle();
    Ostrel::Ads::Applovin::ApplovinAdInstaller(state.config).InstallBindings(container);
    container.Build();

    state.mediation = &container.Resolve<Services::Ads::MediationService>();
    state.mediation->SetConnectivity(VxCore::Tools::ConnectionChecker::IsOnline);
    state.manager = &container.Resolve<ApplovinAdManager>();
    // The delay between interstitials runs on the run's own clock from the wall-clock time at start:
    // moving the device clock does not skip it, and the harness's manual clock drives it.
    const auto startedAt =
        std::chrono::system_clock::now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double>(Engine::Time::RealSinceStart()));
    VxCore::Ads::VxAdsManager::SetPlacements(std::make_shared<VxCore::Ads::AdPlacements>(
        *state.manager, VxCore::Tools::ConnectionChecker::IsOnline, [startedAt] {
            return startedAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::duration<double>(Engine::Time::RealSinceStart()));
        }));

    // There is no start-up loader in this application yet: the waiter runs here.
    state.waiter = container.Resolve<Modules::Core::Platform::Interfaces::IWaiter>().GetWaiter();
    if (state.waiter) state.waiter->Execute();

    // Fetched values are activated on a later frame; the configuration follows them then.
    state.fetchedHandler = VxCore::RemoteConfigManager::OnFetched.Add([this] {
        Engine::Scheduler::PostToCurrent([this, life = Life()] {
            Engine::Scheduler::PostToCurrent([this, life] {
                if (!life.expired() && _state) _state->ApplyRemoteValues();
            });
        });
    });
    g_current = this;
}

void AdsContext::OnDestroy() {
    if (g_current == this) g_current = nullptr;
    VxCore::Ads::VxAdsManager::SetPlacements(nullptr);
    if (_state) VxCore::RemoteConfigManager::OnFetched.Remove(_state->fetchedHandler);
    _state.reset();
}

} // namespace App
