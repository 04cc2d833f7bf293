#pragma once

namespace Quadrix {

// What the rules engine needs of the window hosting the level.
class IQuadrixGameWindow {
public:
    virtual ~IQuadrixGameWindow() = default;
    // The win window has opened over this window.
    virtual void HiddenByWinWindow() = 0;
};

} // namespace Quadrix
