#pragma once
#include "engine/Core/Math.h"

namespace Quadrix {

struct QuadrixWordStyle {
    Engine::Color BackgroundColor = Engine::Color::White();
    // Take the background from the word's first-letter colour instead.
    bool ColorFromFirstLetter = false;
    Engine::Color TextColor = Engine::Color::Black();
    bool CrossOut = false;
    float Scale = 1;
};

} // namespace Quadrix
