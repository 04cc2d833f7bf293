/*
 * Lets a level run with no application around it: remote values come from the built-in table,
 * advert requests end at once, and dialog or window requests are only logged.
 */
#include "framework/GameplayStrategy/DefaultGameplayEnvironment.h"

#include "engine/Core/Log.h"
#include "framework/RemoteConfig/GameplayRemoteInts.h"

namespace VxCore::GameplayStrategy {

std::int32_t DefaultGameplayEnvironment::DefaultRemoteInt(const std::string& key) {
    for (const auto& value : GameplayRemoteInts::All)
        if (value.Key == key) return value.Default;
    // A key missing from the table reads as 0, the same as a real default of 0.
    return 0;
}

void DefaultGameplayEnvironment::ShowRewardedVideo(const std::string& placement, std::function<void()>,
                                                   std::function<void(bool)> closed) {
    Engine::Log::Info("no rewarded video for " + placement);
    // Reports that no reward was earned; the reward callback is never run. The check matters
    // because AGameplay passes a null closed handler.
    if (closed) closed(false);
}

void DefaultGameplayEnvironment::ShowInterstitialIfAllowed(const std::string&, std::function<void()> closed) {
    if (closed) closed();
}

void DefaultGameplayEnvironment::ShowExtraLifeDialog(std::function<void()>,
                                                     std::function<void(Engine::Object*)>,
                                                     std::function<void()>) {
    Engine::Log::Warning("extra-life dialog requested with no window manager");
}

// Neither callback runs, so after the last heart AGameplay stays on the failed attempt with 0
// hearts.
void DefaultGameplayEnvironment::ShowLoseDialog(std::function<void()>, std::function<void()>) {
    Engine::Log::Warning("lose dialog requested with no window manager");
}

void DefaultGameplayEnvironment::ShowMainWindow() {
    Engine::Log::Warning("main window requested with no window manager");
}

} // namespace VxCore::GameplayStrategy
