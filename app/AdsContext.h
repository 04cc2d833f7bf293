#pragma once
#include "engine/Scene/Component.h"

namespace Services::Ads {
class MediationService;
}

namespace App {

// Hands the game's ad placements from the application's context to VxAdsManager for the life of
// the scene (created before the main manager, so its first push of remote values reaches them).
class AdsContext final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AdsContext>(*this); }

    // The mediation stand-in of the application's context; none outside a run.
    static Services::Ads::MediationService* Mediation();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace App
