#pragma once
#include "engine/Core/Signal.h"
#include "game/GameplayStrategy/FirstLetterStyle.h"
#include "game/GameplayStrategy/LetterState.h"

#include <cstdint>

namespace Quadrix {

// One grid cell of the level in play; views listen to its notifications.
class QuadrixGameplayProgressLetterData {
public:
    QuadrixGameplayProgressLetterData(char32_t letter, std::int32_t index) : Letter(letter), Index(index) {}
    QuadrixGameplayProgressLetterData(const QuadrixGameplayProgressLetterData&) = delete;
    QuadrixGameplayProgressLetterData& operator=(const QuadrixGameplayProgressLetterData&) = delete;

    const char32_t Letter;
    const std::int32_t Index;
    // The style of the cell's letter for a first-letter cell; none for other cells.
    const ::Quadrix::FirstLetterStyle* FirstLetterStyle = nullptr;

    LetterState State() const { return _state; }
    // Raises OnStateChanged on every assignment, changed or not.
    void SetState(LetterState state) {
        _state = state;
        OnStateChanged.Raise();
    }

    // Present while the cell is highlighted.
    const ::Quadrix::FirstLetterStyle* HighlightingStyle() const { return _highlightingStyle; }
    void SetHighlightingStyle(const ::Quadrix::FirstLetterStyle* style) {
        _highlightingStyle = style;
        OnHighlightingStateChanged.Raise();
    }
    bool Highlighted() const { return _highlightingStyle != nullptr; }

    Engine::Signal OnStateChanged;
    Engine::Signal OnHighlightingStateChanged;

private:
    LetterState _state = LetterState::Normal;
    const ::Quadrix::FirstLetterStyle* _highlightingStyle = nullptr;
};

} // namespace Quadrix
