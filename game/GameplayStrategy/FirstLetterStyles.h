#pragma once
#include "game/GameplayStrategy/FirstLetterStyle.h"

#include <cstddef>

namespace Quadrix {

// The fixed table of first-letter colours, handed out in the order distinct first letters appear.
class FirstLetterStyles {
public:
    static constexpr std::size_t Count = 20;
    // Entry index; the last entry for any index of Count or more.
    static const FirstLetterStyle& GetStyle(std::size_t index);
};

} // namespace Quadrix
