#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct WinWindowParts {
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> homeButton;
};

// The level-complete screen of the framework: its next and home buttons. The game's window
// adds the presentation; the back key acts as home.
class WinWindow : public Engine::WithParts<BaseWindow, WinWindowParts> {
public:
    // Template wiring.
    void SetButtons(Engine::Button& nextButton, Engine::Button& homeButton);

    // Releases what one level completion handed over; called after every hide.
    virtual void Dispose() {}
    void Hide(WindowCallback closeCallback) override;
    void BackButtonActionHandler() override { HomeButtonClick(); }

    virtual void NextButtonClick() = 0;
    virtual void HomeButtonClick() = 0;

protected:
    void Awake() override { SetUp(); }
    // Wires the buttons; subclasses may wire more.
    virtual void SetUp();
};

} // namespace VxCore::Windows
