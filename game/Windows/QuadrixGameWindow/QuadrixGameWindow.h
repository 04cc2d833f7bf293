#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/GameWindow/GameWindow.h"
#include "game/GameplayStrategy/IQuadrixGameWindow.h"
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"
#include "game/GameplayStrategy/QuadrixGameplay.h"

#include <memory>

namespace Quadrix {

class QuadrixFieldView;
class QuadrixWordsView;
class QuadrixLevelComplexityIndicator;

using QuadrixGameWindowBase = VxCore::Windows::GameWindow<QuadrixGameType, QuadrixLevelInfo, QuadrixLevelData,
                                                          QuadrixGameplayProgressData, QuadrixGameplay>;

struct QuadrixBoardParts {
    Engine::Ref<QuadrixFieldView> fieldView;
    Engine::Ref<QuadrixWordsView> wordsView;
    Engine::Ref<QuadrixLevelComplexityIndicator> levelComplexityIndicator;
};

// The game window of the word-search puzzle: the base's counters plus the grid, the words list and
// the difficulty badge, handed to the puzzle's rules at each level.
class QuadrixGameWindow : public Engine::WithParts<QuadrixGameWindowBase, QuadrixBoardParts>,
                          public IQuadrixGameWindow {
public:
    QuadrixGameWindow() = default;
    QuadrixGameWindow(const QuadrixGameWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixGameWindow>(*this);
    }
    // The base's parts keep their setter next to the board's.
    using QuadrixGameWindowBase::SetParts;
    using BoardParts = QuadrixBoardParts;
    void SetBoardParts(const BoardParts& parts) { _parts = parts; }

    void Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
              const QuadrixLevelData* levelData) override;
    std::shared_ptr<QuadrixGameplay> CreateGameplay() override;
    void HiddenByWinWindow() override {}

    // The analytics and win-window bindings of the rules; the application's unless set.
    void SetServices(std::shared_ptr<IQuadrixGameplayServices> services) { _services = std::move(services); }
    const std::shared_ptr<IQuadrixGameplayServices>& ServicesPtr();

    QuadrixFieldView* FieldView() const { return _parts.fieldView.Get(); }
    QuadrixWordsView* WordsView() const { return _parts.wordsView.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    // What the key pressed this frame stands for on screen: the arrows move between first
    // letters and words, H is the hint button. None when no such key was pressed.
    Engine::GameObject* KeyTarget() const;
    Engine::GameObject* WordRowNextTo(int step) const;

    std::shared_ptr<IQuadrixGameplayServices> _services;
};

} // namespace Quadrix
