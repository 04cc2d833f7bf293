/*
 * Runs one cooldown on a single timer; a start drops the pending timer first, so an earlier run
 * can't complete the new one.
 */
#include "core/Ads/AdCooldown.h"

#include "engine/Core/Timer.h"

namespace Ostrel::Core::Ads {

void AdCooldown::StartCooldown() {
    m_timer.Dispose();
    if (Config->Cooldown() <= 0) {
        CooldownCompleted = true;
        return;
    }
    CooldownCompleted = false;
    m_timer = Engine::Timer::After(*this, Config->Cooldown(), [this] { StopCooldown(); });
}

void AdCooldown::StopCooldown() {
    m_timer.Dispose();
    CooldownCompleted = true;
}

} // namespace Ostrel::Core::Ads
