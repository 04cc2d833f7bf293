#pragma once
#include "game/GameplayStrategy/IQuadrixWordView.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include <functional>
#include <vector>

namespace Quadrix {

using WordClickHandler = std::function<void(const WordDataPtr&, IQuadrixWordView*)>;

// The words list of the selected first letter with its previous and next buttons.
class IQuadrixWordsView {
public:
    virtual ~IQuadrixWordsView() = default;
    virtual void Init(WordClickHandler wordClickHandler, std::function<void()> leftButtonHandler,
                      std::function<void()> rightButtonHandler) = 0;
    virtual void SetWords(const std::vector<WordDataPtr>& words) = 0;
    virtual void Clear() = 0;
    virtual IQuadrixWordView* GetWordView(const QuadrixGameplayProgressWordData& wordData) = 0;
};

} // namespace Quadrix
