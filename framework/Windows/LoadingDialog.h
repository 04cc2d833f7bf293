#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct LoadingDialogParts {
    Engine::Ref<Engine::Button> closeButton;
};

// Shown while the next level is still downloading; the player may close it.
class LoadingDialog final : public Engine::WithParts<BaseDialog, LoadingDialogParts> {
public:
    LoadingDialog() = default;
    LoadingDialog(const LoadingDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<LoadingDialog>(*this);
    }

    // closeCallback runs when the player closes the dialog (may be empty).
    void Init(WindowCallback closeCallback);
    void CloseButtonClick();
    void BackButtonActionHandler() override { CloseButtonClick(); }

    void SetCloseButton(Engine::Button& button);

protected:
    void Awake() override;

private:
    WindowCallback _closeCallback;
};

} // namespace VxCore::Windows
