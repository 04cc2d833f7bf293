#pragma once

namespace Engine {
class RectTransform;
}

namespace Quadrix {

// A grid cell view as the rules engine drives it.
class IQuadrixLetterView {
public:
    virtual ~IQuadrixLetterView() = default;
    // Flashes the cell as part of a wrong line.
    virtual void ShowError() = 0;
    // Where a flying letter lands (the cell's text element) and the cell itself (for its scale).
    virtual Engine::RectTransform& TextTransform() = 0;
    virtual Engine::RectTransform& Transform() = 0;
};

} // namespace Quadrix
