/*
 * Gates start-up on three flags, reset on each run and raised from the manager's state on entry,
 * its later changes or a timer. A per-frame check finishes the wait once all three are set. A
 * fetch already tried on entry, or a fetch time-out, finishes directly without looking at the id
 * flags.
 */
#include "framework/Firebase/FirebaseWaiter.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/DI/Injector.h"
#include "engine/Rx/Observable.h"
#include "framework/Firebase/FirebaseManager.h"

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Waiters {

void FirebaseWaiter::Inject(Engine::DI::Injector& injector) {
    AbstractWaiter::Inject(injector);
    m_config = &injector.Get<Configs::FirebaseConfig>();
    m_firebaseManager = &injector.Get<FirebaseManager>();
}

void FirebaseWaiter::Execute() {
    m_subscribers.Clear();
    m_tokenReceived = m_analyticsIdReceived = m_fetchConfigsCompleted = false;
    auto& manager = *m_firebaseManager;

    // The id callbacks below only raise flags, so this poll is what notices the last one and ends
    // the wait on a frame update.
    m_subscribers += Engine::Rx::EveryUpdate().Subscribe([this](std::uint64_t) { Check(); });

    if (manager.IsDeviceTokenReceived.Value()) {
        m_tokenReceived = true;
    } else {
        const auto timeout = Engine::Timer::After(*this, WaitDeviceTokenTimeoutSec, [this] {
            Engine::Log::Warning("Get firebase device token timeout");
            m_tokenReceived = true;
        });
        // Held with the other subscriptions so that Finish also cancels a timer still running;
        // otherwise it would warn after loading had gone on.
        m_subscribers += timeout;
        m_subscribers += manager.IsDeviceTokenReceived.SubscribeChanges([this, timeout](bool received) {
            if (!received) return;
            m_tokenReceived = true;
            timeout.Dispose();
        });
    }

    // The instance id gets a time-out too, so a disabled remote config cannot hold loading forever.
    if (manager.IsAnalyticsIdReceived.Value()) {
        m_analyticsIdReceived = true;
    } else {
        const auto timeout = Engine::Timer::After(*this, m_config->WaitRemotesTimeout(), [this] {
            Engine::Log::Warning("Get firebase analytics instance id timeout");
            m_analyticsIdReceived = true;
        });
        m_subscribers += timeout;
        m_subscribers += manager.IsAnalyticsIdReceived.SubscribeChanges([this, timeout](bool received) {
            if (!received) return;
            m_analyticsIdReceived = true;
            timeout.Dispose();
        });
    }

    if (!manager.IsRemoteConfigEnable()) {
        m_fetchConfigsCompleted = true;
    } else if (manager.IsFetchTried.Value()) {
        // A fetch that was tried but failed has IsFetched false, so UpdateConfigs gets isTimeOut =
        // true, as after a real time-out.
        manager.UpdateConfigs(!manager.IsFetched.Value());
        Finish();
        return;
    } else {
        m_subscribers += manager.IsFetchTried.SubscribeChanges([this](bool) {
            if (m_fetchConfigsCompleted) return;
            // IsFetched is read at the moment IsFetchTried changes, so a successful fetch must
            // have set it by then.
            m_firebaseManager->UpdateConfigs(!m_firebaseManager->IsFetched.Value());
            m_fetchConfigsCompleted = true;
        });
        m_subscribers += Engine::Timer::After(*this, m_config->WaitRemotesTimeout(), [this] {
            Engine::Log::Warning("Remote config fetch timeout");
            m_firebaseManager->UpdateConfigs(true);
            Finish();
        });
    }
    Check();
}

void FirebaseWaiter::Check() {
    if (m_tokenReceived && m_analyticsIdReceived && m_fetchConfigsCompleted) Finish();
}

void FirebaseWaiter::Finish() {
    // Cleared before completing, so that neither the poll nor a pending timer can complete this
    // waiter again.
    m_subscribers.Clear();
    Complete(true);
}

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Waiters
