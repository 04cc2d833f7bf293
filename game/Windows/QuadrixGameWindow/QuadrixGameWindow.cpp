#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"

#include "engine/Scene/CloneContext.h"
#include "framework/Localization/Texts.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameplayServices.h"

namespace Quadrix {

QuadrixGameWindow::QuadrixGameWindow(const QuadrixGameWindow& other)
    : QuadrixGameWindowBase(other), _fieldView(other._fieldView), _wordsView(other._wordsView),
      _levelComplexityIndicator(other._levelComplexityIndicator), _services(other._services) {}

void QuadrixGameWindow::RemapReferences(Engine::CloneContext& ctx) {
    QuadrixGameWindowBase::RemapReferences(ctx);
    ctx.Remap(_fieldView);
    ctx.Remap(_wordsView);
    ctx.Remap(_levelComplexityIndicator);
}

void QuadrixGameWindow::SetBoardParts(const BoardParts& parts) {
    _fieldView = parts.fieldView;
    _wordsView = parts.wordsView;
    _levelComplexityIndicator = parts.levelComplexityIndicator;
}

void QuadrixGameWindow::Awake() {
    QuadrixGameWindowBase::Awake();
    if (_levelComplexityIndicator)
        _levelComplexityIndicator->SetTranslator(VxCore::Localization::Texts::Translate);
}

void QuadrixGameWindow::Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
                             const QuadrixLevelData* levelData) {
    QuadrixGameWindowBase::Init(levelIndex, levelInfo, levelData);
    _gameplay->InitQuadrix(this, _fieldView.Get(), _wordsView.Get(), _levelComplexityIndicator.Get());
}

std::shared_ptr<QuadrixGameplay> QuadrixGameWindow::CreateGameplay() {
    return std::make_shared<QuadrixGameplay>(EnvironmentPtr(), ServicesPtr());
}

const std::shared_ptr<IQuadrixGameplayServices>& QuadrixGameWindow::ServicesPtr() {
    if (!_services) _services = std::make_shared<QuadrixGameplayServices>();
    return _services;
}

} // namespace Quadrix
