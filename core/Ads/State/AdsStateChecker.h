#pragma once
#include "core/Ads/State/IAdsStateChecker.h"
#include "core/Platform/Interfaces/IAds.h"
#include "engine/DI/IInjectable.h"

namespace Engine::DI {
class Container;
}

namespace Ostrel::Core::Ads::State {

// Keeps a second rewarded video from starting while one is in flight and for half a second after
// one ended. Bound once for the whole application.
class AdsStateChecker : public IAdsStateChecker, public Engine::DI::IInjectable {
public:
    enum class CantShowReason { None = 0, UnderShowing = 1, NotAvailable = 2, Timer = 3 };
    static constexpr double GuardSeconds = 0.5;

    AdsStateChecker() = default;
    explicit AdsStateChecker(Platform::Interfaces::IAds& ads) : m_ads(&ads) {}

    // Container: the IAds, looked up on first use (the ad manager itself depends on this checker).
    void Inject(Engine::DI::Injector& injector) override;
    void SetAds(Platform::Interfaces::IAds& ads) { m_ads = &ads; }

    void SetIsUnderShowing(bool value) override { IsUnderShowing = value; }
    bool IsAdsAvailable(const std::string& placement) override;
    void RewardVideoCallback() override;
    bool IsGuarding() const override;
    CantShowReason GetCantShow() const;

    bool IsUnderShowing = false;
    // Real seconds since start when the last video's flow ended; -1 before the first.
    double LastShowingTime = -1.0;

protected:
    virtual void ShowErrorNotAvailable() {}

private:
    bool WithinGuard() const;
    Platform::Interfaces::IAds* Ads() const;

    mutable Platform::Interfaces::IAds* m_ads = nullptr;
    Engine::DI::Container* m_container = nullptr;
};

} // namespace Ostrel::Core::Ads::State
