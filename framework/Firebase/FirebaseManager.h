#pragma once
#include "core/RemoteConfigs/IRemoteConfigsMapper.h"
#include "core/RemoteConfigs/IRemoteConfigsProvider.h"
#include "engine/Core/Signal.h"
#include "engine/DI/IInjectable.h"
#include "engine/Rx/ReactiveProperty.h"
#include "engine/Scene/Component.h"
#include "framework/Firebase/FirebaseConfig.h"

#include <map>
#include <memory>
#include <string>

namespace Services::Cloud {
class CloudServices;
class RemoteConfigClient;
} // namespace Services::Cloud

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts {

// Brings the cloud services up before its first frame: dependency check, messaging token and
// analytics instance id (kept in the player's store), installations token, one remote-config fetch.
// Progress is published as five flags that only go from false to true (IsReady may fall back).
class FirebaseManager final : public Engine::Component, public Engine::DI::IInjectable {
public:
    FirebaseManager();
    // A copy starts from a clean state.
    FirebaseManager(const FirebaseManager& other);
    ~FirebaseManager() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<FirebaseManager>(*this);
    }

    static FirebaseManager* Instance() { return _instance; }

    void Inject(Engine::DI::Injector& injector) override;

    const Configs::FirebaseConfig& Config() const { return *m_config; }
    bool IsRemoteConfigEnable() const { return m_config->IsRemoteConfigEnable(); }
    std::string GroupID() const;

    Engine::Rx::ReactiveProperty<bool> IsReady{false};
    Engine::Rx::ReactiveProperty<bool> IsFetched{false};
    Engine::Rx::ReactiveProperty<bool> IsFetchTried{false};
    Engine::Rx::ReactiveProperty<bool> IsDeviceTokenReceived{false};
    Engine::Rx::ReactiveProperty<bool> IsAnalyticsIdReceived{false};

    // Maps every loaded remote-configuration asset (when remote configuration is on).
    void UpdateConfigs(bool isTimeOut);

    // The current remote text of a key (activated, else default); "" for an unknown key.
    std::string GetConfig(const std::string& key) const;
    // The run's last good text of each remote field, for the mapper.
    void SetDefaultValue(const std::string& key, const std::string& value);
    std::string GetDefaultConfig(const std::string& key) const;
    void HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                 const std::string& appliedValue);
    // What the mapper reads through.
    Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsProvider& Provider() { return *m_provider; }

    Engine::Event<bool> EventOnConfigUpdated;
    Engine::Event<const std::map<std::string, std::string>&> EventOnConfigIssue;

    // The stand-in behind this manager (for the harness).
    const Services::Cloud::CloudServices* Cloud() const { return m_cloud; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class MapperProvider;
    void OnDependencies(bool available, const std::string& statusName);
    void RequestIds();
    void Fetch();

    static inline FirebaseManager* _instance = nullptr;

    const Configs::FirebaseConfig* m_config = nullptr;
    Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsMapper* m_configsMapper = nullptr;
    Services::Cloud::CloudServices* m_cloud = nullptr;
    Services::Cloud::RemoteConfigClient* m_remoteConfig = nullptr;
    std::map<std::string, std::string> m_defaultConfigs;
    std::shared_ptr<Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsProvider> m_provider;
};

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts
