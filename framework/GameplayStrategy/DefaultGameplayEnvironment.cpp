#include "framework/GameplayStrategy/DefaultGameplayEnvironment.h"

#include "engine/Core/Log.h"

namespace VxCore::GameplayStrategy {

std::int32_t DefaultGameplayEnvironment::DefaultRemoteInt(const std::string& key) {
    static const std::map<std::string, std::int32_t> defaults{
        {"count_lives", 3}, {"count_hint", 5}, {"count_hint_for_reward", 1}};
    const auto it = defaults.find(key);
    return it == defaults.end() ? 0 : it->second;
}

void DefaultGameplayEnvironment::ShowRewardedVideo(const std::string& placement, std::function<void()>,
                                                   std::function<void(bool)> closed) {
    Engine::Log::Info("no rewarded video for " + placement);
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

void DefaultGameplayEnvironment::ShowLoseDialog(std::function<void()>, std::function<void()>) {
    Engine::Log::Warning("lose dialog requested with no window manager");
}

void DefaultGameplayEnvironment::ShowMainWindow() {
    Engine::Log::Warning("main window requested with no window manager");
}

} // namespace VxCore::GameplayStrategy
