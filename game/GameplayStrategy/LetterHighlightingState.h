#pragma once
#include <cstdint>

namespace Quadrix {

// A cell entry carries this as the presence of its highlighting style.
enum class LetterHighlightingState : std::int32_t { Normal = 0, Highlighted = 1 };

} // namespace Quadrix
