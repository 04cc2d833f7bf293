/*
 * Binds the level start to the real advert placement and windows. Both open methods go through the
 * one Open template and differ only in the window type, and the interstitial call just passes its
 * callback on to the ads manager.
 */
#include "game/QuadrixLevelWindows.h"

#include "framework/Ads/VxAdsManager.h"
#include "framework/Windows/WindowManager.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialQuadrixGameWindow.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"

namespace Quadrix {
namespace {

// Window must offer an Init taking the index, the level and a pointer to the saved data, null when
// there is none. That pointer leads into the caller's own parameter, so it is valid only during
// Init. When Show returns null, nothing is initialised.
template <typename Window>
void Open(int levelIndex, const QuadrixLevelInfo& levelInfo,
          const std::optional<QuadrixLevelData>& levelData) {
    // The level window replaces every other screen once it is up.
    if (auto* window = VxCore::Windows::WindowManager::Show<Window>(true))
        window->Init(levelIndex, levelInfo, levelData ? &*levelData : nullptr);
}

} // namespace

void QuadrixLevelWindows::ShowGameStartInterstitial(std::function<void()> closed) {
    VxCore::Ads::VxAdsManager::ShowInterstitialIfAllowed(VxCore::Ads::InterstitialPlacement::game_start,
                                                         std::move(closed));
}

void QuadrixLevelWindows::OpenGameWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                                         std::optional<QuadrixLevelData> levelData) {
    Open<QuadrixGameWindow>(levelIndex, levelInfo, levelData);
}

void QuadrixLevelWindows::OpenTutorialWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                                             std::optional<QuadrixLevelData> levelData) {
    Open<TutorialQuadrixGameWindow>(levelIndex, levelInfo, levelData);
}

} // namespace Quadrix
