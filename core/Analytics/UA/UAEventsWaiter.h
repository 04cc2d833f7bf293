#pragma once
#include "core/Platform/Waiters/AbstractWaiter.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {
class UAEventsController;
}

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Waiters {

// Start-up task of order 1 (after the cloud services): starts the user-acquisition events.
class UAEventsWaiter final : public Modules::Core::Platform::Waiters::AbstractWaiter {
public:
    std::int32_t Order() const override { return 1; }
    void Execute() override;
    void Inject(Engine::DI::Injector& injector) override;
    // The controller when no container provides it.
    void UseController(UAEventsController& controller) { m_uaEventsController = &controller; }

private:
    UAEventsController* m_uaEventsController = nullptr;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Waiters
