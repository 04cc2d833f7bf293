#pragma once
#include "engine/Core/Signal.h"
#include "game/GameplayStrategy/FirstLetterStyle.h"
#include "game/GameplayStrategy/WordState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrix {

// One hidden word of the level in play.
class QuadrixGameplayProgressWordData {
public:
    // Word is kept in upper case; Indices is the word's own copy of its cells.
    QuadrixGameplayProgressWordData(std::string_view word, std::vector<std::int32_t> indices);
    QuadrixGameplayProgressWordData(const QuadrixGameplayProgressWordData&) = delete;
    QuadrixGameplayProgressWordData& operator=(const QuadrixGameplayProgressWordData&) = delete;

    const std::string Word;
    // Element 0 is the first-letter cell.
    const std::vector<std::int32_t> Indices;
    // How the word is drawn in the words list; set when it is offered.
    const ::Quadrix::FirstLetterStyle* FirstLetterStyle = nullptr;

    WordState State() const { return _state; }
    void SetState(WordState state) {
        _state = state;
        OnStateChanged.Raise();
    }
    // Number of letters (cells), not bytes.
    std::size_t Length() const { return Indices.size(); }

    Engine::Signal OnStateChanged;

private:
    WordState _state = WordState::Normal;
};

} // namespace Quadrix
