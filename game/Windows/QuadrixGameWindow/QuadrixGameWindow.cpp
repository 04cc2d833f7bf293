/*
 * Joins the puzzle's board to the base game window. Init lets the base set the level up, then
 * hands the grid, words list and difficulty badge to the gameplay, which CreateGameplay builds
 * with the services from ServicesPtr. While the window is on top, Update asks KeyTarget each frame
 * for the control a pressed key stands for and taps its centre.
 */
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "framework/Localization/Texts.h"
#include "framework/Windows/WindowManager.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameplayServices.h"

#include <algorithm>

namespace Quadrix {

// A clone shares the services object if there is one already; otherwise it makes its own on first
// use.
QuadrixGameWindow::QuadrixGameWindow(const QuadrixGameWindow& other)
    : WithParts(other), _services(other._services) {}

void QuadrixGameWindow::Awake() {
    QuadrixGameWindowBase::Awake();
    if (_parts.levelComplexityIndicator)
        _parts.levelComplexityIndicator->SetTranslator(VxCore::Localization::Texts::Translate);
}

// Keys work as taps on the controls they stand for, so whatever covers a control (a dialog,
// the tutorial's blocking plane) takes the key as it would take the finger.
void QuadrixGameWindow::Update() {
    const auto* manager = VxCore::Windows::WindowManager::Instance();
    if (!manager || manager->TopWindow() != this) return;
    if (Engine::GameObject* target = KeyTarget(); target && target->ActiveInHierarchy())
        Engine::Input::Tap(target->transform().ScreenRect().Center());
}

Engine::GameObject* QuadrixGameWindow::KeyTarget() const {
    using Engine::Input::Key;
    using Engine::Input::KeyPressedThisFrame;
    const auto objectOf = [](const Engine::Component* c) { return c ? &c->gameObject() : nullptr; };
    auto* words = _parts.wordsView.Get();
    // Tested before the words list is checked, so the hint key works without one. The base's
    // _parts is named in full because the board's _parts hides it.
    if (KeyPressedThisFrame(Key::H))
        return objectOf(QuadrixGameWindowBase::_parts.hintsView
                            ? QuadrixGameWindowBase::_parts.hintsView->HintButton()
                            : nullptr);
    if (!words) return nullptr;
    if (KeyPressedThisFrame(Key::Left)) return objectOf(words->LeftButton());
    if (KeyPressedThisFrame(Key::Right)) return objectOf(words->RightButton());
    if (KeyPressedThisFrame(Key::Up)) return WordRowNextTo(-1);
    if (KeyPressedThisFrame(Key::Down)) return WordRowNextTo(+1);
    return nullptr;
}

// The row above or below the chosen word, wrapping; the first (or last) row when none is chosen.
Engine::GameObject* QuadrixGameWindow::WordRowNextTo(int step) const {
    const auto* words = _parts.wordsView.Get();
    const int count = words ? static_cast<int>(words->RowCount()) : 0;
    if (!_gameplay || count == 0) return nullptr;
    const auto& progress = *_gameplay->ProgressData();
    const auto& offered = progress.CurrentWordsData;
    const auto it = std::find(offered.begin(), offered.end(), progress.CurrentWordData);
    int row = step > 0 ? 0 : count - 1;
    // Adding count keeps the left side of % from going negative: with 5 rows, Up from row 0 gives
    // (0 - 1 + 5) % 5 = 4, and Down from row 4 gives (4 + 1 + 5) % 5 = 0. The word's index doubles
    // as its row number, so the rows must stand in the order of CurrentWordsData.
    if (it != offered.end()) row = (static_cast<int>(it - offered.begin()) + step + count) % count;
    auto* view = words->Row(static_cast<std::size_t>(row));
    return view ? &view->gameObject() : nullptr;
}

void QuadrixGameWindow::Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
                             const QuadrixLevelData* levelData) {
    // Runs first because _gameplay is used right after it.
    QuadrixGameWindowBase::Init(levelIndex, levelInfo, levelData);
    _gameplay->InitQuadrix(this, _parts.fieldView.Get(), _parts.wordsView.Get(),
                           _parts.levelComplexityIndicator.Get());
}

std::shared_ptr<QuadrixGameplay> QuadrixGameWindow::CreateGameplay() {
    return std::make_shared<QuadrixGameplay>(EnvironmentPtr(), ServicesPtr());
}

const std::shared_ptr<IQuadrixGameplayServices>& QuadrixGameWindow::ServicesPtr() {
    // Made only when nothing was set, so SetServices must come before CreateGameplay for that
    // gameplay to receive the other services.
    if (!_services) _services = std::make_shared<QuadrixGameplayServices>();
    return _services;
}

} // namespace Quadrix
