/*
 * Passes the gameplay's requests on to the ads, data, level and window managers, keeping no state
 * of its own. Ad placements arrive as text and are turned back into enumerators before the ads
 * manager is called. An unknown placement is logged and its closed callback still runs, so a
 * caller waiting for the ad to end can go on. Dialogs are shown first and then given their
 * callbacks through Init.
 */
#include "framework/Windows/GameWindow/GameplayEnvironment.h"

#include "engine/Core/Log.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/AppData/AppData.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/RemoteConfig/RemoteValues.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/Windows/GameWindow/ExtraLifeDialog.h"
#include "framework/Windows/GameWindow/LoseDialog.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

namespace VxCore::Windows {
namespace {
using Ads::InterstitialPlacement;
using Ads::RewardedVideoPlacement;
using Ads::VxAdsManager;

// Compares the name with PlacementName of each candidate, so the spelling lives in one place. Only
// the listed candidates can be found: a new enumerator must also be added to the caller's list.
// For the name of InterstitialPlacement::home the loop goes past game_start and game_end and
// returns the third entry.
template <typename Placement>
std::optional<Placement> FindPlacement(const std::string& name, std::initializer_list<Placement> placements) {
    for (Placement placement : placements)
        if (Ads::PlacementName(placement) == name) return placement;
    return std::nullopt;
}
} // namespace

bool GameplayEnvironment::RewardedVideoAvailable() { return VxAdsManager::RewardedVideoAvailable(); }

void GameplayEnvironment::ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                                            std::function<void(bool)> closed) {
    const auto found =
        FindPlacement(placement, {RewardedVideoPlacement::more_live, RewardedVideoPlacement::more_hint});
    if (!found) {
        Engine::Log::Error("No rewarded video placement named " + placement);
        // False reports that no reward was earned; the reward callback is dropped without being
        // run.
        if (closed) closed(false);
        return;
    }
    VxAdsManager::ShowRewardedVideo(*found, std::move(reward), std::move(closed));
}

void GameplayEnvironment::ShowInterstitialIfAllowed(const std::string& placement,
                                                    std::function<void()> closed) {
    const auto found =
        FindPlacement(placement, {InterstitialPlacement::game_start, InterstitialPlacement::game_end,
                                  InterstitialPlacement::home});
    if (!found) {
        Engine::Log::Error("No interstitial placement named " + placement);
        // GameWindow opens the main window from this callback, so without the call the player
        // would stay on the level screen.
        if (closed) closed();
        return;
    }
    VxAdsManager::ShowInterstitialIfAllowed(*found, std::move(closed));
}

bool GameplayEnvironment::IsOnline() { return Tools::ConnectionChecker::IsOnline(); }

std::int32_t GameplayEnvironment::GetRemoteInt(const std::string& key) {
    // The value is read at each request, so callers do not hold on to an old one.
    if (const auto* value = RemoteValues::FindInt(key)) return value->Get();
    Engine::Log::Error("no remote integer is declared as " + key);
    // The caller cannot tell this 0 from a declared value of 0; the log entry is the only sign of
    // a wrong key.
    return 0;
}

std::optional<std::int32_t> GameplayEnvironment::Hints() { return AppData::Hints(); }

void GameplayEnvironment::SetHints(std::int32_t value) { AppData::SetHints(value); }

std::string GameplayEnvironment::CurrentLevelProgress() { return AppData::CurrentLevelProgress(); }

void GameplayEnvironment::SetCurrentLevelProgress(const std::string& text) {
    AppData::SetCurrentLevelProgress(text);
}

void GameplayEnvironment::ShowExtraLifeDialog(
    std::function<void()> getLifeCallback,
    std::function<void(Engine::Object*)> closedAfterGettingLifeCallback,
    std::function<void()> restartCallback) {
    // When Show gives no dialog, all three callbacks are discarded unrun.
    if (auto* dialog = WindowManager::Show<ExtraLifeDialog>())
        dialog->Init(std::move(getLifeCallback), std::move(closedAfterGettingLifeCallback),
                     std::move(restartCallback));
}

void GameplayEnvironment::ShowLoseDialog(std::function<void()> restartCallback,
                                         std::function<void()> closeCallback) {
    // Init has to follow Show, which supplies the instance that stores the callbacks.
    if (auto* dialog = WindowManager::Show<LoseDialog>())
        dialog->Init(std::move(restartCallback), std::move(closeCallback));
}

void GameplayEnvironment::ShowMainWindow() {
    if (auto* window = WindowManager::Show<MainWindow>(true)) window->Init();
}

void GameplayEnvironment::IncreaseLevel() {
    // Looked up at each call, so a manager handed over after this object was created is still
    // found. Without one the level does not advance and an error is logged.
    if (auto* levels = WindowServices::Current().levelsManager)
        levels->IncreaseLevel();
    else
        Engine::Log::Error("IncreaseLevel: there is no levels manager");
}

} // namespace VxCore::Windows
