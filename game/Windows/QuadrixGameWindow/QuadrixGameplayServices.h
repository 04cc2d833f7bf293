#pragma once
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"

namespace Quadrix {

// The rules' calls bound to the application: level events to QuadrixAnalyticsManager (nothing is
// sent while there is none) and the win window through the window manager.
class QuadrixGameplayServices : public IQuadrixGameplayServices {
public:
    void SendGameStart(std::int32_t attemptsCount, bool newGame) override;
    void SendGameFinish(std::int32_t attemptsCount) override;
    void SendGameFailed(std::int32_t attemptsCount) override;
    void SendGameExit(std::int32_t attemptsCount) override;
    void SendHintUsed() override;
    void ShowWinWindow(GridCopy gameField, std::shared_ptr<QuadrixGameplayProgressData> gpd,
                       std::function<void()> openCallback) override;
};

} // namespace Quadrix
