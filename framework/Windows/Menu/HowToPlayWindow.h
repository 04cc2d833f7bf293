#pragma once
#include "framework/Windows/BaseWindow.h"

namespace VxCore::Windows {

// The rules screen opened from the settings; the game supplies the concrete window, whose
// template is registered as "HowToPlayWindow".
class HowToPlayWindow : public BaseWindow {
public:
    // Called right after the window has been shown.
    virtual void Init() {}
};

} // namespace VxCore::Windows
