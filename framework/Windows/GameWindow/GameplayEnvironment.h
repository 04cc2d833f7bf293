#pragma once
#include "framework/GameplayStrategy/IGameplayEnvironment.h"

namespace VxCore::Windows {

// The gameplay's environment bound to the application's managers: VxAdsManager, connectivity,
// RemoteConfigManager, AppData, the window manager's dialogs and main window, and the levels
// manager the windows were handed (WindowServices).
class GameplayEnvironment : public GameplayStrategy::IGameplayEnvironment {
public:
    bool RewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                           std::function<void(bool rewarded)> closed) override;
    void ShowInterstitialIfAllowed(const std::string& placement, std::function<void()> closed) override;
    bool IsOnline() override;
    std::int32_t GetRemoteInt(const std::string& key) override;
    std::optional<std::int32_t> Hints() override;
    void SetHints(std::int32_t value) override;
    std::string CurrentLevelProgress() override;
    void SetCurrentLevelProgress(const std::string& text) override;
    void ShowExtraLifeDialog(std::function<void()> getLifeCallback,
                             std::function<void(Engine::Object*)> closedAfterGettingLifeCallback,
                             std::function<void()> restartCallback) override;
    void ShowLoseDialog(std::function<void()> restartCallback, std::function<void()> closeCallback) override;
    void ShowMainWindow() override;
    void IncreaseLevel() override;
};

} // namespace VxCore::Windows
