/*
 * Binds what the cloud manager depends on, then the manager itself from its prefab template.
 * Settings are read once, at install time, into the configuration and the service options. The
 * mapper and the manager need each other, so the mapper gets a function that finds the manager
 * later instead of a reference to it.
 */
#include "framework/Firebase/FirebaseInstaller.h"

#include "core/Installers/PrefabInstaller.h"
#include "core/RemoteConfigs/FirebaseRemoteConfigsMapper.h"
#include "engine/Core/Log.h"
#include "engine/Io/Settings.h"
#include "framework/Firebase/FirebaseManager.h"
#include "framework/Firebase/FirebaseWaiter.h"
#include "services/Cloud/CloudServices.h"
#include "services/Cloud/RemoteConfigClient.h"

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Installers {
namespace {
Configs::FirebaseConfig ConfigFromSettings(const Engine::Settings& settings) {
    Configs::FirebaseConfig config;
    config.m_isRemoteConfigEnable = settings.Bool("remote_config_enabled", true);
    const double wait = settings.Double("remote_config_wait_seconds", config.m_waitRemotesTimeout);
    // The wait starts at the configuration's own default of 10, so a setting of 0 or -5 logs the
    // warning and leaves 10 in place, while 2.5 replaces it.
    if (wait > 0)
        config.m_waitRemotesTimeout = static_cast<float>(wait);
    else
        Engine::Log::Warning("remote_config_wait_seconds must be above 0; using 10");
    return config;
}
} // namespace

void FirebaseInstaller::RegisterTemplate() {
    // Makes repeated calls harmless: a template registered earlier under this name is kept.
    if (Engine::Resources::Has("FirebaseManager")) return;
    Engine::Resources::Register("FirebaseManager", [] {
        auto prototype = Engine::GameObject::Make("FirebaseManager");
        prototype->AddComponent<FirebaseManager>();
        return prototype;
    });
}

void FirebaseInstaller::InstallBindings(Engine::DI::Container& container) {
    using Modules::Core::Scripts::RemoteConfigs::FirebaseRemoteConfigsMapper;
    using Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsMapper;
    const auto& settings = Engine::Settings::Current();

    container.Bind<Configs::FirebaseConfig>().FromInstance(ConfigFromSettings(settings));
    // The options are copied into the factory, so it doesn't depend on the settings object when it
    // runs.
    container.Bind<Services::Cloud::CloudServices>().FromMethod<Services::Cloud::CloudServices>(
        [options = Services::Cloud::CloudServices::Options::FromSettings(settings)](Engine::DI::Injector&) {
            return std::make_shared<Services::Cloud::CloudServices>(options);
        });
    container.Bind<Services::Cloud::RemoteConfigClient>().FromReference(
        Services::Cloud::RemoteConfigClient::DefaultInstance());
    container.Bind<IRemoteConfigsMapper>()
        .FromMethod<FirebaseRemoteConfigsMapper>([](Engine::DI::Injector&) {
            return std::make_shared<FirebaseRemoteConfigsMapper>(
                []() -> Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsProvider* {
                    // The manager sets its instance in Awake, after it may already have been given
                    // this mapper; looking it up on each call avoids keeping an early null. Null
                    // is still returned while no manager is awake.
                    auto* manager = FirebaseManager::Instance();
                    return manager ? &manager->Provider() : nullptr;
                });
        })
        .AsCached()
        .WhenInjectedInto<FirebaseManager>();
    container.Bind<Modules::Core::Platform::Interfaces::IWaiter>().To<Waiters::FirebaseWaiter>().AsCached();

    // The template is registered before the binding that refers to it by name.
    RegisterTemplate();
    Ostrel::Core::Installers::PrefabInstaller::BindPrefab<FirebaseManager>(container, "FirebaseManager");
}

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Installers
