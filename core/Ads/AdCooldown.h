#pragma once
#include "core/Ads/AdCooldownConfig.h"
#include "engine/Core/Object.h"
#include "engine/Rx/Disposable.h"

#include <memory>

namespace Ostrel::Core::Ads {

// The live state of one cooldown rule: completed means an advert of the rule may show.
class AdCooldown final : public Engine::Object {
public:
    explicit AdCooldown(std::shared_ptr<AdCooldownConfig> config) : Config(std::move(config)) {}
    ~AdCooldown() override { m_timer.Dispose(); }
    AdCooldown(const AdCooldown&) = delete;
    AdCooldown& operator=(const AdCooldown&) = delete;

    // Restarts the rule's full length (completed at once for a length of 0).
    void StartCooldown();
    // Ends it now.
    void StopCooldown();

    const std::shared_ptr<AdCooldownConfig> Config;
    bool CooldownCompleted = false;

private:
    Engine::Rx::Disposable m_timer;
};

} // namespace Ostrel::Core::Ads
