/*
 * Pairs a background colour with a text colour, white and black unless set.
 */
#pragma once
#include "engine/Core/Math.h"

namespace Quadrix {

struct QuadrixLetterStyle {
    Engine::Color BackgroundColor = Engine::Color::White();
    Engine::Color TextColor = Engine::Color::Black();
};

} // namespace Quadrix
