/*
 * Writes each level event to the log as one line, so the rules engine can run without analytics or
 * windows behind it. The calls keep no state and need no order.
 */
#include "game/GameplayStrategy/DefaultQuadrixGameplayServices.h"

#include "engine/Core/Log.h"

#include <string>

namespace Quadrix {

void DefaultQuadrixGameplayServices::SendGameStart(std::int32_t attemptsCount, bool newGame) {
    Engine::Log::Info("level " + std::string(newGame ? "started" : "continued") + ", attempt " +
                      std::to_string(attemptsCount));
}

void DefaultQuadrixGameplayServices::SendGameFinish(std::int32_t attemptsCount) {
    Engine::Log::Info("level completed, attempt " + std::to_string(attemptsCount));
}

void DefaultQuadrixGameplayServices::SendGameFailed(std::int32_t attemptsCount) {
    Engine::Log::Info("level failed, attempt " + std::to_string(attemptsCount));
}

void DefaultQuadrixGameplayServices::SendGameExit(std::int32_t attemptsCount) {
    Engine::Log::Info("level left, attempt " + std::to_string(attemptsCount));
}

void DefaultQuadrixGameplayServices::SendHintUsed() { Engine::Log::Info("hint used"); }

// Nothing is shown and the open callback is never run, so the caller gets no word of an opened
// window. Dropping the grid handle destroys the copy once no other handle is left.
void DefaultQuadrixGameplayServices::ShowWinWindow(GridCopy, std::shared_ptr<QuadrixGameplayProgressData>,
                                                   std::function<void()>) {
    Engine::Log::Warning("win window requested with no window manager");
}

} // namespace Quadrix
