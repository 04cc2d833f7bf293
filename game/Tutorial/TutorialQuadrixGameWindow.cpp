#include "game/Tutorial/TutorialQuadrixGameWindow.h"

#include "engine/Scene/CloneContext.h"
#include "framework/Windows/WindowManager.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialQuadrixGameplay.h"
#include "game/Windows/WinWindow/IGameFlow.h"

namespace Quadrix {

TutorialQuadrixGameWindow::TutorialQuadrixGameWindow(const TutorialQuadrixGameWindow& other)
    : QuadrixGameWindow(other), _tutorialController(other._tutorialController) {}

void TutorialQuadrixGameWindow::RemapReferences(Engine::CloneContext& ctx) {
    QuadrixGameWindow::RemapReferences(ctx);
    ctx.Remap(_tutorialController);
}

void TutorialQuadrixGameWindow::SetTutorialController(TutorialController& controller) {
    _tutorialController = &controller;
}

std::shared_ptr<QuadrixGameplay> TutorialQuadrixGameWindow::CreateGameplay() {
    auto gameplay = std::make_shared<TutorialQuadrixGameplay>(EnvironmentPtr(), ServicesPtr());
    gameplay->InitTutorQuadrix(_tutorialController.Get());
    return gameplay;
}

void TutorialQuadrixGameWindow::Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
                                     const QuadrixLevelData* levelData) {
    QuadrixGameWindow::Init(levelIndex, levelInfo, levelData);
    if (auto* tutorial = dynamic_cast<TutorialQuadrixGameplay*>(_gameplay.get())) tutorial->StartTutorial();
}

void TutorialQuadrixGameWindow::CloseButtonClick() {
    if (_gameplay) _gameplay->Exit();
    IGameFlow::Current().ShowMainWindow([this, life = Life()] {
        if (!life.expired()) VxCore::Windows::WindowManager::CloseMe(this, {}, true);
    });
}

void TutorialQuadrixGameWindow::HiddenByWinWindow() {
    VxCore::Windows::WindowManager::CloseMe(this, {}, true);
}

} // namespace Quadrix
