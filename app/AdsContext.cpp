/*
 * Looks up ad services in the application's container and lends the placements to VxAdsManager
 * from Awake until OnDestroy; with no container or no binding, the lookup gives null and Awake
 * installs nothing.
 */
#include "app/AdsContext.h"

#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "framework/Ads/IAdPlacements.h"
#include "framework/Ads/VxAdsManager.h"
#include "services/Ads/MediationService.h"

namespace App {

Services::Ads::MediationService* AdsContext::Mediation() {
    auto* container = Engine::DI::ProjectContext::Get();
    return container ? container->TryResolve<Services::Ads::MediationService>() : nullptr;
}

void AdsContext::Awake() {
    auto* container = Engine::DI::ProjectContext::Get();
    auto* placements = container ? container->TryResolve<VxCore::Ads::IAdPlacements>() : nullptr;
    if (!placements) return;
    // Not owned: the container keeps the placements; this component gives them back before it goes.
    VxCore::Ads::VxAdsManager::SetPlacements(
        std::shared_ptr<VxCore::Ads::IAdPlacements>(std::shared_ptr<void>{}, placements));
}

// Clears the manager even if Awake set nothing; the pointer lent there does not keep the
// placements alive.
void AdsContext::OnDestroy() { VxCore::Ads::VxAdsManager::SetPlacements(nullptr); }

} // namespace App
