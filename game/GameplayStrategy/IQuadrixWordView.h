#pragma once
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Quadrix {

// One row of the words list as the rules engine drives it.
class IQuadrixWordView {
public:
    virtual ~IQuadrixWordView() = default;
    // One element per letter of the shown word, lined up over it, in order.
    virtual std::vector<Engine::Ref<Engine::RectTransform>> GetLettersCopies() = 0;
    // Frees the copies from their row layout so they can fly.
    virtual void DIsableLettersCopiesGroup() = 0;
};

} // namespace Quadrix
