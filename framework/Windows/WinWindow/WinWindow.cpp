#include "framework/Windows/WinWindow/WinWindow.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"

namespace VxCore::Windows {

void WinWindow::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_nextButton);
    ctx.Remap(_homeButton);
}

void WinWindow::SetButtons(Engine::Button& nextButton, Engine::Button& homeButton) {
    _nextButton = &nextButton;
    _homeButton = &homeButton;
}

void WinWindow::SetUp() {
    const auto life = Life();
    if (auto* next = _nextButton.Get())
        next->OnClick.Add([this, life] {
            if (!life.expired()) NextButtonClick();
        });
    if (auto* home = _homeButton.Get())
        home->OnClick.Add([this, life] {
            if (!life.expired()) HomeButtonClick();
        });
}

void WinWindow::Hide(WindowCallback closeCallback) {
    BaseWindow::Hide(std::move(closeCallback));
    Dispose();
}

} // namespace VxCore::Windows
