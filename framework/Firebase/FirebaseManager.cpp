/*
 * Brings the cloud services up in steps and publishes progress through observable flags. Start
 * checks dependencies; if they are available, the default app is set up, the messaging and
 * analytics ids are requested, and an installations token request leads to the remote config
 * fetch. Fetch only activates values and sets flags; UpdateConfigs is the separate step that
 * writes them into the loaded config assets. Inject has to come before Start, and the answers
 * arrive in callbacks that may outlive the component.
 */
#include "framework/Firebase/FirebaseManager.h"

#include "core/RemoteConfigs/RemoteConfig.h"
#include "engine/Core/Log.h"
#include "engine/DI/Injector.h"
#include "engine/Io/Prefs.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "services/Cloud/CloudServices.h"
#include "services/Cloud/RemoteConfigClient.h"

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts {

using Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsProvider;
using Services::Cloud::CloudServices;
using Services::Cloud::RemoteConfigClient;

// Adapter that lets the config mapper use the manager through the provider interface. It keeps a
// plain reference, so it is of use only while its manager lives.
class FirebaseManager::MapperProvider final : public IRemoteConfigsProvider {
public:
    explicit MapperProvider(FirebaseManager& owner) : _owner(owner) {}
    bool IsReady() const override { return _owner.IsReady.Value(); }
    std::string GetConfig(const std::string& key) const override { return _owner.GetConfig(key); }
    void SetDefaultValue(const std::string& key, const std::string& value) override {
        _owner.SetDefaultValue(key, value);
    }
    std::string GetDefaultConfig(const std::string& key) const override {
        return _owner.GetDefaultConfig(key);
    }
    void HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                 const std::string& appliedValue) override {
        _owner.HandleRemoteConfigIssue(parameterName, receivedValue, appliedValue);
    }

private:
    FirebaseManager& _owner;
};

FirebaseManager::FirebaseManager() : m_provider(std::make_shared<MapperProvider>(*this)) {}
// A copy builds its own provider, since a shared one would still refer to the manager it was
// copied from. Apart from the component base nothing else is taken over, so a clone needs its own
// injection.
FirebaseManager::FirebaseManager(const FirebaseManager& other)
    : Engine::Component(other), m_provider(std::make_shared<MapperProvider>(*this)) {}
FirebaseManager::~FirebaseManager() {
    // Templates and clones are managers too; the comparison stops the end of one from clearing an
    // instance that belongs to another.
    if (_instance == this) _instance = nullptr;
}

void FirebaseManager::Inject(Engine::DI::Injector& injector) {
    m_config = &injector.Get<Configs::FirebaseConfig>();
    m_configsMapper = &injector.Get<Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsMapper>();
    m_cloud = &injector.Get<CloudServices>();
    m_remoteConfig = &injector.Get<RemoteConfigClient>();
}

void FirebaseManager::Awake() { _instance = this; }

void FirebaseManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Empty until the services are ready and the configuration has been injected.
std::string FirebaseManager::GroupID() const {
    return IsReady.Value() && m_config ? GetConfig(m_config->GroupIdKey()) : std::string();
}

void FirebaseManager::Start() {
    if (!m_cloud) {
        Engine::Log::Error("FirebaseManager was not injected: the cloud services stay down");
        return;
    }
    // Life() gives a token that expires with the component. The callbacks here test it before they
    // touch this, because an answer can arrive after the manager is gone.
    m_cloud->CheckAndFixDependencies([this, life = Life()](CloudServices::DependencyStatus status) {
        if (!life.expired())
            OnDependencies(status == CloudServices::DependencyStatus::Available,
                           CloudServices::StatusName(status));
    });
}

void FirebaseManager::OnDependencies(bool available, const std::string& statusName) {
    if (!available) {
        Engine::Log::Warning("Could not resolve all Firebase dependencies: " + statusName);
        IsReady.SetValue(false);
        // No ids are requested on this path. Raising both flags regardless ends the wait for them,
        // so true here doesn't mean that an id was stored.
        IsDeviceTokenReceived.SetValue(true);
        IsAnalyticsIdReceived.SetValue(true);
        return;
    }
    // Readiness goes up before the calls that may throw; the handler below takes it back, so
    // listeners can see true followed by false.
    IsReady.SetValue(true);
    m_remoteConfig->SetReady(true);
    try {
        m_cloud->GetDefaultApp();
        m_cloud->SetLogLevelErrorsOnly();
        m_cloud->SetCrashCollectionEnabled(true);
        RequestIds();
    } catch (const std::exception&) {
        Engine::Log::Error("Error occured while try get FirebaseApp. See console for details");
        IsReady.SetValue(false);
        m_remoteConfig->SetReady(false);
        // No fetch will follow, so the attempt counts as made and the id waits are ended as well.
        IsFetchTried.SetValue(true);
        IsDeviceTokenReceived.SetValue(true);
        IsAnalyticsIdReceived.SetValue(true);
    }
    // The handler doesn't return, so this check is what stops a failed set-up from going on to the
    // fetch.
    if (!IsReady.Value()) return;
    // The token's value is ignored: its arrival, even empty, is just the signal to start fetching
    // if remote config is enabled.
    m_cloud->RequestInstallationsToken(true, [this, life = Life()](const std::optional<std::string>&) {
        if (!life.expired() && m_config->IsRemoteConfigEnable()) Fetch();
    });
}

// Both answers are independent and may come in either order. Each id is saved to the preferences,
// when there are any, before its flag goes up, so code reacting to the flag can read the stored
// value.
void FirebaseManager::RequestIds() {
    m_cloud->RequestMessagingToken([this, life = Life()](const std::optional<std::string>& token) {
        if (life.expired() || !token) return;
        Engine::Log::Info("FirebaseMessaging device token: " + *token);
        if (Engine::Prefs::HasCurrent()) Engine::Prefs::Current().SetString("firebase_device_token", *token);
        IsDeviceTokenReceived.SetValue(true);
    });
    m_cloud->RequestAnalyticsInstanceId([this, life = Life()](const std::optional<std::string>& id) {
        if (life.expired() || !id) return;
        Engine::Log::Info("FirebaseAnalytics instance id: " + *id);
        if (Engine::Prefs::HasCurrent())
            Engine::Prefs::Current().SetString("firebase_analytics_instance_id", *id);
        IsAnalyticsIdReceived.SetValue(true);
    });
}

void FirebaseManager::Fetch() {
    auto fetch = m_remoteConfig->FetchAsync(0);
    fetch.OnCompleted([this, life = Life(), fetch] {
        if (life.expired()) return;
        const bool failed = fetch.IsFaulted();
        // Activation runs after a failed fetch too, but IsFetched reports the fetch alone. The
        // failure is noted beforehand because the inner callback needs it.
        m_remoteConfig->ActivateAsync().OnCompleted([this, life, failed] {
            if (life.expired()) return;
            IsFetched.SetValue(!failed);
            if (!failed) {
                const auto segment = GetConfig(m_config->GroupIdKey());
                auto* analytics = VxCore::Analytics::VxAnalyticsManager::Instance();
                // The segment is read after activation, when the new values apply; an empty group
                // id sends no event.
                if (!segment.empty() && analytics)
                    analytics->SendEvent("ab_segment", {{"segment_name", segment}},
                                         Ostrel::Core::Platform::Analytics::AnalyticsType::Default, false);
            }
            // Set last, so whoever waits for the attempt to end finds IsFetched already settled,
            // on success and failure alike.
            IsFetchTried.SetValue(true);
        });
    });
}

// Maps remote values onto the config assets loaded at this moment, then tells listeners. isTimeOut
// changes nothing here and is only passed on. With remote config disabled the assets stay
// untouched and the event isn't raised.
void FirebaseManager::UpdateConfigs(bool isTimeOut) {
    if (!m_config || !m_config->IsRemoteConfigEnable()) return;
    for (auto* asset : Modules::Core::Scripts::RemoteConfigs::RemoteConfig::Loaded())
        m_configsMapper->SetRemoteConfigsValue(*asset);
    EventOnConfigUpdated.Raise(isTimeOut);
}

std::string FirebaseManager::GetConfig(const std::string& key) const {
    return m_remoteConfig ? m_remoteConfig->GetString(key) : std::string();
}

// A later default for the same key replaces the earlier one. Defaults live apart from fetched
// values, so GetConfig doesn't fall back to them.
void FirebaseManager::SetDefaultValue(const std::string& key, const std::string& value) {
    m_defaultConfigs[key] = value;
}

std::string FirebaseManager::GetDefaultConfig(const std::string& key) const {
    const auto it = m_defaultConfigs.find(key);
    // An unknown key and a default stored as empty text look the same to the caller.
    return it == m_defaultConfigs.end() ? std::string() : it->second;
}

void FirebaseManager::HandleRemoteConfigIssue(const std::string& parameterName,
                                              const std::string& receivedValue,
                                              const std::string& appliedValue) {
    EventOnConfigIssue.Raise({{"parameter_name", parameterName},
                              {"received_value", receivedValue},
                              {"applied_value", appliedValue}});
}

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts
