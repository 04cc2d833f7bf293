#pragma once
#include "game/GameplayStrategy/GridCopy.h"
#include "game/GameplayStrategy/IQuadrixLetterView.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Tween {
class Sequence;
}

namespace Quadrix {

using LetterClickHandler = std::function<void(const LetterDataPtr&, IQuadrixLetterView*)>;

// The grid as the rules engine drives it.
class IQuadrixFieldView {
public:
    virtual ~IQuadrixFieldView() = default;
    // Lays the grid out (once the layout has run) and binds the cells; taps go to the handler.
    virtual void StartInit(std::vector<LetterDataPtr> letters, std::int32_t fieldSize, bool tutorial,
                           LetterClickHandler letterClickHandler) = 0;
    virtual IQuadrixLetterView* GetLetterView(const QuadrixGameplayProgressLetterData& letterData) = 0;
    // A copy of the grid with its cells under the grid's parent, for the win window.
    virtual GridCopy GetFieldCopy() = 0;
    // Adds the grid's end-of-level animation to the sequence, starting at the given time.
    virtual void DoFinalAnimation(Engine::Tween::Sequence& sequence, double atTime) = 0;
};

} // namespace Quadrix
