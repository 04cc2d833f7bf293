#pragma once
#include "framework/GameplayStrategy/IGameplayEnvironment.h"

#include <map>

namespace VxCore::GameplayStrategy {

// Stand-alone behaviour: no adverts, offline, the built-in remote defaults, player data kept in
// memory, dialogs and windows logged only (there is nothing to show them on).
class DefaultGameplayEnvironment : public IGameplayEnvironment {
public:
    // The built-in defaults of the remote values the gameplay reads.
    static std::int32_t DefaultRemoteInt(const std::string& key);

    bool RewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                           std::function<void(bool rewarded)> closed) override;
    void ShowInterstitialIfAllowed(const std::string& placement, std::function<void()> closed) override;
    bool IsOnline() override { return false; }
    std::int32_t GetRemoteInt(const std::string& key) override { return DefaultRemoteInt(key); }
    std::optional<std::int32_t> Hints() override { return _hints; }
    void SetHints(std::int32_t value) override { _hints = value; }
    std::string CurrentLevelProgress() override { return _currentLevelProgress; }
    void SetCurrentLevelProgress(const std::string& text) override { _currentLevelProgress = text; }
    void ShowExtraLifeDialog(std::function<void()> getLifeCallback,
                             std::function<void(Engine::Object*)> closedAfterGettingLifeCallback,
                             std::function<void()> restartCallback) override;
    void ShowLoseDialog(std::function<void()> restartCallback, std::function<void()> closeCallback) override;
    void ShowMainWindow() override;
    void IncreaseLevel() override { _currentLevelProgress.clear(); }

private:
    std::optional<std::int32_t> _hints;
    std::string _currentLevelProgress;
};

} // namespace VxCore::GameplayStrategy
