#pragma once
#include "game/GameplayStrategy/GridCopy.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Quadrix {

class QuadrixGameplayProgressData;

// The game's own calls out of the rules engine: level analytics and the win window.
class IQuadrixGameplayServices {
public:
    virtual ~IQuadrixGameplayServices() = default;
    // QuadrixAnalyticsManager
    virtual void SendGameStart(std::int32_t attemptsCount, bool newGame) = 0;
    virtual void SendGameFinish(std::int32_t attemptsCount) = 0;
    virtual void SendGameFailed(std::int32_t attemptsCount) = 0;
    virtual void SendGameExit(std::int32_t attemptsCount) = 0;
    // A hint revealed a letter (the studio counts hints per level).
    virtual void SendHintUsed() = 0;
    // WindowManager.Show<QuadrixWinWindow>(closeOthers, openCallback) then its Init(gameField, gpd).
    // gameField is the grid copy, handed over to the win window.
    virtual void ShowWinWindow(GridCopy gameField, std::shared_ptr<QuadrixGameplayProgressData> gpd,
                               std::function<void()> openCallback) = 0;
};

} // namespace Quadrix
