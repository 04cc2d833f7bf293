#pragma once
#include "core/Platform/Waiters/AbstractWaiter.h"
#include "engine/Rx/CompositeDisposable.h"
#include "framework/Firebase/FirebaseConfig.h"

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts {
class FirebaseManager;
}

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Waiters {

// Start-up waiter 0: holds loading until the two device ids and the first remote-config fetch are in
// (the token given up after 3 s, the fetch and the instance id after the configured time-out), then
// maps the remote values onto the configuration assets. It never fails the start-up.
class FirebaseWaiter final : public Modules::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr double WaitDeviceTokenTimeoutSec = 3;

    std::int32_t Order() const override { return 0; }
    void Inject(Engine::DI::Injector& injector) override;
    void Execute() override;

private:
    void Finish();
    void Check();

    const Configs::FirebaseConfig* m_config = nullptr;
    FirebaseManager* m_firebaseManager = nullptr;
    Engine::Rx::CompositeDisposable m_subscribers;
    bool m_tokenReceived = false;
    bool m_analyticsIdReceived = false;
    bool m_fetchConfigsCompleted = false;
};

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Waiters
