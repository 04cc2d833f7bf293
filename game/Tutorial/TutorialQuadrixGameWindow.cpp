/*
 * Connects the tutorial overlay to the game window. CreateGameplay hands the controller to the
 * tutorial rules, and Init starts the guidance once the ordinary window setup has run. The window
 * then closes either through the close button or when the win window hides it.
 */
#include "game/Tutorial/TutorialQuadrixGameWindow.h"

#include "framework/Windows/WindowManager.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialQuadrixGameplay.h"
#include "game/Windows/WinWindow/IGameFlow.h"

namespace Quadrix {

TutorialQuadrixGameWindow::TutorialQuadrixGameWindow(const TutorialQuadrixGameWindow& other)
    : WithParts(other) {}

void TutorialQuadrixGameWindow::SetTutorialController(TutorialController& controller) {
    _parts.tutorialController = &controller;
}

std::shared_ptr<QuadrixGameplay> TutorialQuadrixGameWindow::CreateGameplay() {
    auto gameplay = std::make_shared<TutorialQuadrixGameplay>(EnvironmentPtr(), ServicesPtr());
    gameplay->InitTutorQuadrix(_parts.tutorialController.Get());
    return gameplay;
}

void TutorialQuadrixGameWindow::Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
                                     const QuadrixLevelData* levelData) {
    QuadrixGameWindow::Init(levelIndex, levelInfo, levelData);
    // The cast gives null when there is no gameplay or it is of another type, and then no tutorial
    // starts.
    if (auto* tutorial = dynamic_cast<TutorialQuadrixGameplay*>(_gameplay.get())) tutorial->StartTutorial();
}

void TutorialQuadrixGameWindow::CloseButtonClick() {
    if (_gameplay) _gameplay->Exit();
    // The window closes itself only when the callback runs. The life token is checked first,
    // because the window may have been destroyed by then and this would dangle.
    IGameFlow::Current().ShowMainWindow([this, life = Life()] {
        if (!life.expired()) VxCore::Windows::WindowManager::CloseMe(this, {}, true);
    });
}

void TutorialQuadrixGameWindow::HiddenByWinWindow() {
    VxCore::Windows::WindowManager::CloseMe(this, {}, true);
}

} // namespace Quadrix
