#include "core/Ads/Applovin/ApplovinWaiter.h"

#include "core/Ads/Applovin/ApplovinAdManager.h"
#include "core/Ads/Applovin/Models/RoasCacheModel.h"
#include "engine/DI/Injector.h"

namespace Ostrel::Ads::Applovin {

void ApplovinWaiter::Inject(Engine::DI::Injector& injector) {
    AbstractWaiter::Inject(injector);
    m_adManager = &injector.Get<ApplovinAdManager>();
    m_cache = &injector.Get<Models::RoasCacheModel>();
}

void ApplovinWaiter::Execute() {
    m_adManager->InitializeSdk();
    m_cache->Load();
    // The store answers at once; a slower storage is waited for on the frame loop.
    if (m_cache->Loaded())
        Complete(true);
    else
        m_wait = Engine::StartRoutine(*this, WaitForCache());
}

Engine::Routine ApplovinWaiter::WaitForCache() {
    const Engine::NextFrame nextFrame;
    while (!m_cache->Loaded())
        co_await nextFrame;
    Complete(true);
}

} // namespace Ostrel::Ads::Applovin
