#pragma once
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"

namespace Quadrix {

// Stand-alone behaviour: events written to the log, no win window (the grid copy is dropped).
class DefaultQuadrixGameplayServices : public IQuadrixGameplayServices {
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
