/*
 * Registers the adapter's objects with the container, handing out the ready-made configuration and
 * leaving the container to build the rest.
 */
#include "core/Ads/Applovin/ApplovinAdInstaller.h"

#include "core/Ads/Applovin/ApplovinAdManager.h"
#include "core/Ads/Applovin/ApplovinWaiter.h"
#include "core/Ads/Applovin/Models/RoasCacheModel.h"
#include "core/Ads/Applovin/RoasValueSender.h"
#include "engine/DI/Container.h"

namespace Ostrel::Ads::Applovin {

void ApplovinAdInstaller::InstallBindings(Engine::DI::Container& container) {
    // The container keeps the configuration alive with the bindings.
    container.Bind<Core::Ads::AbstractAdConfig, ApplovinAdConfig>().FromMethod<ApplovinAdConfig>(
        [config = m_adConfig](Engine::DI::Injector&) { return config; });
    // One cached binding covers all three types, so the manager that the waiter starts is the one
    // used through the interfaces.
    container.Bind<ApplovinAdManager, Core::Ads::AbstractAdManager, Core::Platform::Interfaces::IAds>()
        .To<ApplovinAdManager>()
        .AsCached();
    container.Bind<Modules::Core::Platform::Interfaces::IWaiter>().To<ApplovinWaiter>().AsCached();
    // Single, because the waiter loads this very cache.
    container.Bind<Models::RoasCacheModel>().AsSingle();
    container.Bind<RoasValueSender>().AsSingle();
}

} // namespace Ostrel::Ads::Applovin
