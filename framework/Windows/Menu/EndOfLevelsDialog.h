#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct EndOfLevelsDialogParts {
    Engine::Ref<Engine::Button> closeButton;
};

// Tells the player that every level of the content language has been played.
class EndOfLevelsDialog final : public Engine::WithParts<BaseDialog, EndOfLevelsDialogParts> {
public:
    EndOfLevelsDialog() = default;
    EndOfLevelsDialog(const EndOfLevelsDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<EndOfLevelsDialog>(*this);
    }

    void SetCloseButton(Engine::Button& button);
    // closeCallback runs when the dialog is closed (may be empty).
    void Init(WindowCallback closeCallback) { _closeCallback = std::move(closeCallback); }
    void BackButtonActionHandler() override { Close(); }

protected:
    void Awake() override;

private:
    void Close();

    WindowCallback _closeCallback;
};

} // namespace VxCore::Windows
