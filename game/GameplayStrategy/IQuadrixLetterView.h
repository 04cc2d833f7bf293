#pragma once

namespace Quadrix {

// A grid cell view as the rules engine drives it.
class IQuadrixLetterView {
public:
    virtual ~IQuadrixLetterView() = default;
    // Flashes the cell as part of a wrong line.
    virtual void ShowError() = 0;
};

} // namespace Quadrix
