#pragma once
#include "game/GameplayStrategy/IQuadrixLetterView.h"
#include "game/GameplayStrategy/LetterFlight.h"

#include <functional>
#include <vector>

namespace Quadrix {

// One row of the words list as the rules engine drives it.
class IQuadrixWordView {
public:
    virtual ~IQuadrixWordView() = default;
    // Flies the row's letters into the grid, letter i into cells[i] (none: that letter has no
    // cell view to land on): they line up over the word for one frame, then fly on the
    // LetterFlight timing; landed(i) as letter i arrives, allLanded once all have.
    virtual void FlyLetters(const std::vector<IQuadrixLetterView*>& cells, LetterFlight::Landed landed,
                            std::function<void()> allLanded) = 0;
};

} // namespace Quadrix
