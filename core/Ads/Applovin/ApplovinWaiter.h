#pragma once
#include "core/Platform/Waiters/AbstractWaiter.h"

namespace Ostrel::Ads::Applovin {

class ApplovinAdManager;
namespace Models {
class RoasCacheModel;
}

// Start-up task 2: starts the mediation service and completes once the revenue cache is loaded
// (it does not wait for the service itself).
class ApplovinWaiter final : public Modules::Core::Platform::Waiters::AbstractWaiter {
public:
    std::int32_t Order() const override { return 2; }
    void Execute() override;
    // Container: the base's members, ApplovinAdManager and RoasCacheModel.
    void Inject(Engine::DI::Injector& injector) override;

private:
    Engine::Routine WaitForCache();

    ApplovinAdManager* m_adManager = nullptr;
    Models::RoasCacheModel* m_cache = nullptr;
    Engine::RoutineHandle m_wait;
};

} // namespace Ostrel::Ads::Applovin
