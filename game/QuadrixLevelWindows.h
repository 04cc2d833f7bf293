#pragma once
#include "game/Levels/IQuadrixLevelWindows.h"

namespace Quadrix {

// Starts levels in the game's windows: the ad placements' game_start interstitial first for
// ordinary levels, then QuadrixGameWindow; tutorial levels straight in their window.
class QuadrixLevelWindows final : public IQuadrixLevelWindows {
public:
    void ShowGameStartInterstitial(std::function<void()> closed) override;
    void OpenGameWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                        std::optional<QuadrixLevelData> levelData) override;
    void OpenTutorialWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                            std::optional<QuadrixLevelData> levelData) override;
};

} // namespace Quadrix
