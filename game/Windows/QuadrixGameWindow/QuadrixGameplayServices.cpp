/*
 * Forwards the gameplay's events to the analytics manager and opens the win window with the solved
 * grid. The manager is looked up on every call rather than kept, so one that appears or goes away
 * later is followed.
 */
#include "game/Windows/QuadrixGameWindow/QuadrixGameplayServices.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "framework/Windows/WindowManager.h"
#include "game/Windows/QuadrixGameWindow/QuadrixAnalyticsManager.h"
#include "game/Windows/WinWindow/QuadrixWinWindow.h"

namespace Quadrix {

void QuadrixGameplayServices::SendGameStart(std::int32_t attemptsCount, bool newGame) {
    if (auto* analytics = QuadrixAnalyticsManager::Instance())
        analytics->SendGameStart(attemptsCount, newGame);
}

void QuadrixGameplayServices::SendGameFinish(std::int32_t attemptsCount) {
    if (auto* analytics = QuadrixAnalyticsManager::Instance()) analytics->SendGameFinish(attemptsCount);
}

void QuadrixGameplayServices::SendGameFailed(std::int32_t attemptsCount) {
    if (auto* analytics = QuadrixAnalyticsManager::Instance()) analytics->SendGameFailed(attemptsCount);
}

void QuadrixGameplayServices::SendGameExit(std::int32_t attemptsCount) {
    if (auto* analytics = QuadrixAnalyticsManager::Instance()) analytics->SendGameExit(attemptsCount);
}

void QuadrixGameplayServices::SendHintUsed() {
    if (auto* analytics = QuadrixAnalyticsManager::Instance()) analytics->SendHintUsed();
}

void QuadrixGameplayServices::ShowWinWindow(GridCopy gameField,
                                            std::shared_ptr<QuadrixGameplayProgressData> gpd,
                                            std::function<void()> openCallback) {
    auto* window = VxCore::Windows::WindowManager::Show<QuadrixWinWindow>(true, std::move(openCallback));
    // Nowhere to show the solved grid: the dropped handle destroys its copy.
    if (!window) return;
    // Take passes the grid copy from the handle to the window, which destroys it in ReleaseField.
    // The opening sequence reads the grid only after its own short delay, so Init can follow Show.
    window->Init(gameField.Take<Engine::GameObject>(), std::move(gpd));
}

} // namespace Quadrix
