#pragma once
#include "engine/Core/Math.h"

#include <string_view>

namespace Quadrix {

// Colours of one first letter: its cells, its highlighted lines and its words.
class FirstLetterStyle {
public:
    // Both colours as "#RRGGBB".
    FirstLetterStyle(std::string_view mainColor, std::string_view lightColor);

    Engine::Color MainColor;
    // MainColor lightened towards white: each channel 1 − 0.2 × (1 − c).
    Engine::Color TransparentMainColor;
    Engine::Color LightColor;
};

} // namespace Quadrix
