#pragma once
#include "engine/Scene/Component.h"

#include <memory>

namespace Services::Ads {
class MediationService;
}
namespace Ostrel::Core::Platform::Interfaces {
class IAds;
}

namespace App {

// Brings advertising up for one run: the mediation stand-in, the ad manager and its start-up
// waiter, bound in a container of their own, and the game's placements over them. Created before
// the main manager so the first push of remote values reaches the placements; everything goes
// with the scene.
class AdsContext final : public Engine::Component {
public:
    AdsContext();
    // A copy brings up its own advertising.
    AdsContext(const AdsContext& other);
    ~AdsContext() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AdsContext>(*this); }

    // The live context of this run, none before it is created.
    static AdsContext* Current();
    Services::Ads::MediationService* Mediation() const;
    Ostrel::Core::Platform::Interfaces::IAds* Ads() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace App
