/*
 * Maps the puzzle's level events to the framework's analytics calls, giving each its event name
 * and, except for the hint, the attempt number as its one parameter.
 */
#include "game/Windows/QuadrixGameWindow/QuadrixAnalyticsManager.h"

namespace Quadrix {
namespace {
VxCore::Analytics::AnalyticsParameters Attempts(std::int32_t attemptsCount) {
    return {{QuadrixAnalyticsManager::AttemptsCountParameter, static_cast<int>(attemptsCount)}};
}
} // namespace

QuadrixAnalyticsManager* QuadrixAnalyticsManager::Instance() {
    // The cast gives null both when no manager runs and when it is of another class, so callers
    // need a single test.
    return dynamic_cast<QuadrixAnalyticsManager*>(VxAnalyticsManager::Instance());
}

void QuadrixAnalyticsManager::SendGameStart(std::int32_t attemptsCount, bool newGame) {
    // The base's method of the same name is hidden by this one, so the call names its class.
    if (newGame)
        VxAnalyticsManager::SendGameStart(Attempts(attemptsCount), "game_start_level");
    else
        SendGameContinue(Attempts(attemptsCount), "game_continue_level");
}

void QuadrixAnalyticsManager::SendGameFinish(std::int32_t attemptsCount) {
    SendGameEnd(Attempts(attemptsCount), "game_complete_level");
}

void QuadrixAnalyticsManager::SendGameFailed(std::int32_t attemptsCount) {
    VxAnalyticsManager::SendGameFailed(Attempts(attemptsCount), "game_fail_level");
}

void QuadrixAnalyticsManager::SendGameExit(std::int32_t attemptsCount) {
    VxAnalyticsManager::SendGameExit(Attempts(attemptsCount), "game_exit_level");
}

void QuadrixAnalyticsManager::SendHintUsed() { VxAnalyticsManager::SendHintUsed({}, "game_hint_used"); }

} // namespace Quadrix
