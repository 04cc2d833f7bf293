/*
 * Declares the component that puts a list of words on screen for the gameplay, which drives it
 * through IQuadrixWordsView. The scene objects live in the parts struct, while handlers, styles,
 * spacing and the shown count are the component's own members. Init takes the handlers and
 * SetWords the words to list; the game window reads the rows and buttons back to turn key presses
 * into taps.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "game/GameplayStrategy/IQuadrixWordsView.h"
#include "game/Windows/GameWindow/QuadrixWordStyles.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
}

namespace Quadrix {

class QuadrixWordView;

struct QuadrixWordsViewParts {
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Ref<QuadrixWordView>> words;
    Engine::Ref<Engine::Button> leftButton;
    Engine::Ref<Engine::Button> rightButton;
};

// The words of the selected first letter, one row each, stacked downwards, with the
// previous and next first-letter buttons.
class QuadrixWordsView : public Engine::WithParts<Engine::Component, QuadrixWordsViewParts>,
                         public IQuadrixWordsView {
public:
    QuadrixWordsView() = default;
    // Clone copies through this constructor. Being hand-written, it carries over only what it
    // names itself, so a new member needs a decision there.
    QuadrixWordsView(const QuadrixWordsView& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixWordsView>(*this);
    }

    void SetParts(Engine::RectTransform& content, QuadrixWordView& templateRow, Engine::Button& leftButton,
                  Engine::Button& rightButton);
    // Stores the styles only; rows already on screen are not restyled here.
    void SetStyles(const QuadrixWordStyles& styles) { _quadrixWordStyles = styles; }
    void SetRowSpacing(float spacing) { _rowSpacing = spacing; }

    void Init(WordClickHandler wordClickHandler, std::function<void()> leftButtonHandler,
              std::function<void()> rightButtonHandler) override;
    void SetWords(const std::vector<WordDataPtr>& words) override;
    void Clear() override;
    IQuadrixWordView* GetWordView(const QuadrixGameplayProgressWordData& wordData) override;

    // The row shown at position i (harness taps), none beyond the words shown.
    QuadrixWordView* Row(std::size_t i) const;
    // Counts the rows on display, not the entries of the words vector. QuadrixGameWindow wraps its
    // row stepping around this number.
    std::size_t RowCount() const { return _shown; }
    Engine::Button* LeftButton() const { return _parts.leftButton.Get(); }
    Engine::Button* RightButton() const { return _parts.rightButton.Get(); }

protected:
    void Awake() override;

private:
    QuadrixWordView& RowAt(std::size_t i);

    QuadrixWordStyles _quadrixWordStyles;
    WordClickHandler _wordClickHandler;
    std::function<void()> _leftButtonHandler;
    std::function<void()> _rightButtonHandler;
    float _rowSpacing = 10;
    std::size_t _shown = 0;
};

} // namespace Quadrix
