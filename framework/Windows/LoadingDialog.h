#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

// Shown while the next level is still downloading; the player may close it.
class LoadingDialog final : public BaseDialog {
public:
    LoadingDialog() = default;
    LoadingDialog(const LoadingDialog& other) : BaseDialog(other), _closeButton(other._closeButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<LoadingDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    // closeCallback runs when the player closes the dialog (may be empty).
    void Init(WindowCallback closeCallback);
    void CloseButtonClick();
    void BackButtonActionHandler() override { CloseButtonClick(); }

    void SetCloseButton(Engine::Button& button);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _closeButton;
    WindowCallback _closeCallback;
};

} // namespace VxCore::Windows
