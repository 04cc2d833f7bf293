#pragma once
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <functional>
#include <optional>

namespace Quadrix {

// What the levels manager needs from the ads and windows to start a level; the
// application binds it to the ad placements and the game and tutorial windows.
class IQuadrixLevelWindows {
public:
    virtual ~IQuadrixLevelWindows() = default;
    // An interstitial at placement game_start when allowed; closed runs once it
    // closes, or at once when none is shown.
    virtual void ShowGameStartInterstitial(std::function<void()> closed) = 0;
    // Opens QuadrixGameWindow and initialises it with the level.
    virtual void OpenGameWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                                std::optional<QuadrixLevelData> levelData) = 0;
    // Opens TutorialQuadrixGameWindow and initialises it with the level.
    virtual void OpenTutorialWindow(int levelIndex, const QuadrixLevelInfo& levelInfo,
                                    std::optional<QuadrixLevelData> levelData) = 0;
};

} // namespace Quadrix
