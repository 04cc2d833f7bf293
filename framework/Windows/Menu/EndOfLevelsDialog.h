#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

// Tells the player that every level of the content language has been played.
class EndOfLevelsDialog final : public BaseDialog {
public:
    EndOfLevelsDialog() = default;
    EndOfLevelsDialog(const EndOfLevelsDialog& other) : BaseDialog(other), _closeButton(other._closeButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<EndOfLevelsDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetCloseButton(Engine::Button& button);
    // closeCallback runs when the dialog is closed (may be empty).
    void Init(WindowCallback closeCallback) { _closeCallback = std::move(closeCallback); }
    void BackButtonActionHandler() override { Close(); }

protected:
    void Awake() override;

private:
    void Close();

    Engine::Ref<Engine::Button> _closeButton;
    WindowCallback _closeCallback;
};

} // namespace VxCore::Windows
