/*
 * Connects the two buttons of the level-complete screen to the click handlers that subclasses
 * supply, and runs Dispose after each hide. SetUp skips a button that is not set, so SetButtons
 * must come before it.
 */
#include "framework/Windows/WinWindow/WinWindow.h"

#include "engine/Scene/Button.h"

namespace VxCore::Windows {

void WinWindow::SetButtons(Engine::Button& nextButton, Engine::Button& homeButton) {
    _parts.nextButton = &nextButton;
    _parts.homeButton = &homeButton;
}

void WinWindow::SetUp() {
    // The handlers hold a bare this, so they check this token before they touch the window.
    const auto life = Life();
    if (auto* next = _parts.nextButton.Get())
        next->OnClick.Add([this, life] {
            if (!life.expired()) NextButtonClick();
        });
    if (auto* home = _parts.homeButton.Get())
        home->OnClick.Add([this, life] {
            if (!life.expired()) HomeButtonClick();
        });
}

void WinWindow::Hide(WindowCallback closeCallback) {
    BaseWindow::Hide(std::move(closeCallback));
    Dispose();
}

} // namespace VxCore::Windows
