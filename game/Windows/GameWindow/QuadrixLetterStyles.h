#pragma once
#include "game/Windows/GameWindow/QuadrixLetterStyle.h"

namespace Quadrix {

// Cell colours by state; first letters that are still open take their own colours instead.
struct QuadrixLetterStyles {
    // Soft slate on white: the letters stay readable next to the saturated first letters.
    QuadrixLetterStyle NormalStyle{{0.965f, 0.969f, 0.984f, 1}, {0.184f, 0.212f, 0.271f, 1}};
    QuadrixLetterStyle HighlightedStyle{{0.902f, 0.937f, 1.0f, 1}, {0.184f, 0.212f, 0.271f, 1}};
    QuadrixLetterStyle CompletedStyle{{0.886f, 0.906f, 0.941f, 1}, {0.573f, 0.612f, 0.682f, 1}};
    QuadrixLetterStyle FirstLetterStyle{{1, 1, 1, 1}, {0.184f, 0.212f, 0.271f, 1}};
    QuadrixLetterStyle FirstLetterHighlightedStyle{{1, 1, 1, 1}, {0.184f, 0.212f, 0.271f, 1}};
    QuadrixLetterStyle FirstLetterCompletedStyle{{0.820f, 0.851f, 0.902f, 1}, {0.451f, 0.494f, 0.573f, 1}};
};

} // namespace Quadrix
