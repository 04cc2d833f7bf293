#pragma once
#include "game/Windows/GameWindow/QuadrixWordStyle.h"

namespace Quadrix {

// Word row looks by state: the selected word wears its first letter's colour and grows a little.
struct QuadrixWordStyles {
    QuadrixWordStyle NormalStyle{
        {0.937f, 0.945f, 0.965f, 1}, false, {0.184f, 0.212f, 0.271f, 1}, false, 1.0f};
    QuadrixWordStyle HighlightedStyle{{1, 1, 1, 1}, true, {1, 1, 1, 1}, false, 1.08f};
    QuadrixWordStyle CompletedStyle{
        {0.937f, 0.945f, 0.965f, 1}, false, {0.647f, 0.682f, 0.745f, 1}, true, 1.0f};
    QuadrixWordStyle DisabledStyle{
        {0.937f, 0.945f, 0.965f, 0.5f}, false, {0.647f, 0.682f, 0.745f, 1}, false, 1.0f};
};

} // namespace Quadrix
