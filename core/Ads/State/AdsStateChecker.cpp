/*
 * Decides whether a rewarded video may start, from a flag for a running video, the time the last
 * one ended and the ad service's own answer. SetIsUnderShowing raises the flag;
 * RewardVideoCallback lowers it and starts the pause. GetCantShow ranks the reasons, and
 * IsAdsAvailable turns them into yes or no, reporting only the unavailable case.
 */
#include "core/Ads/State/AdsStateChecker.h"

#include "core/Ads/AbstractAdManager.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/DI/Injector.h"

namespace Ostrel::Core::Ads::State {

void AdsStateChecker::Inject(Engine::DI::Injector& injector) { m_container = &injector.GetContainer(); }

Platform::Interfaces::IAds* AdsStateChecker::Ads() const {
    // A found service is kept; a lookup that finds nothing is tried again on the next call.
    if (!m_ads && m_container) m_ads = m_container->TryResolve<Platform::Interfaces::IAds>();
    return m_ads;
}

bool AdsStateChecker::WithinGuard() const {
    // A negative time means no video has ended yet. One that ended at 10.0 blocks up to and
    // including 10.5.
    return LastShowingTime >= 0 && Engine::Time::RealSinceStart() <= LastShowingTime + GuardSeconds;
}

bool AdsStateChecker::IsGuarding() const { return IsUnderShowing || WithinGuard(); }

// The guard is checked before availability: availability itself includes the guard, and a
// request inside it is refused silently.
AdsStateChecker::CantShowReason AdsStateChecker::GetCantShow() const {
    if (IsUnderShowing) return CantShowReason::UnderShowing;
    if (WithinGuard()) return CantShowReason::Timer;
    auto* ads = Ads();
    if (!ads || !ads->IsRewardedVideoAvailable()) return CantShowReason::NotAvailable;
    return CantShowReason::None;
}

bool AdsStateChecker::IsAdsAvailable(const std::string& placement) {
    switch (GetCantShow()) {
    case CantShowReason::None:
        return true;
    case CantShowReason::NotAvailable:
        if (auto* manager = dynamic_cast<AbstractAdManager*>(Ads()))
            manager->OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
        ShowErrorNotAvailable();
        return false;
    case CantShowReason::UnderShowing:
    case CantShowReason::Timer:
        return false;
    }
    return false;
}

void AdsStateChecker::RewardVideoCallback() {
    IsUnderShowing = false;
    LastShowingTime = Engine::Time::RealSinceStart();
}

} // namespace Ostrel::Core::Ads::State
