#pragma once
#include "engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VxCore::GameplayStrategy {

// Everything a level in play asks of the rest of the application: adverts, connectivity,
// remote values, player data, dialogs and windows, the levels manager. The application binds
// it to its managers; DefaultGameplayEnvironment is the stand-alone behaviour.
class IGameplayEnvironment {
public:
    virtual ~IGameplayEnvironment() = default;

    // VxAdsManager
    virtual bool RewardedVideoAvailable() = 0;
    // reward runs when the video grants its reward; closed(rewarded) when it closes.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                                   std::function<void(bool rewarded)> closed) = 0;
    // closed runs after the advert, or at once when none is shown.
    virtual void ShowInterstitialIfAllowed(const std::string& placement, std::function<void()> closed) = 0;

    // ConnectionChecker.IsOnline
    virtual bool IsOnline() = 0;
    // RemoteConfigManager.GetInt
    virtual std::int32_t GetRemoteInt(const std::string& key) = 0;

    // AppData.Hints: absent until first set.
    virtual std::optional<std::int32_t> Hints() = 0;
    virtual void SetHints(std::int32_t value) = 0;
    // AppData.CurrentLevelProgress: the saved state text, empty when there is none.
    virtual std::string CurrentLevelProgress() = 0;
    virtual void SetCurrentLevelProgress(const std::string& text) = 0;

    // WindowManager.Show<ExtraLifeDialog> then ExtraLifeDialog.Init(...).
    virtual void
    ShowExtraLifeDialog(std::function<void()> getLifeCallback,
                        std::function<void(Engine::Object* flyingHeart)> closedAfterGettingLifeCallback,
                        std::function<void()> restartCallback) = 0;
    // WindowManager.Show<LoseDialog> then LoseDialog.Init(restart, close).
    virtual void ShowLoseDialog(std::function<void()> restartCallback,
                                std::function<void()> closeCallback) = 0;
    // WindowManager.Show<MainWindow>(closeOthers) then MainWindow.Init().
    virtual void ShowMainWindow() = 0;

    // The levels manager's IncreaseLevel (advances the index, clears CurrentLevelProgress).
    virtual void IncreaseLevel() = 0;
};

} // namespace VxCore::GameplayStrategy
