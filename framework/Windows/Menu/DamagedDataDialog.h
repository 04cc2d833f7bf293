#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

// Tells the player that the saved progress was damaged and only what could be read was kept.
class DamagedDataDialog final : public BaseDialog {
public:
    DamagedDataDialog() = default;
    DamagedDataDialog(const DamagedDataDialog& other) : BaseDialog(other), _closeButton(other._closeButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DamagedDataDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetCloseButton(Engine::Button& button);
    void BackButtonActionHandler() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _closeButton;
};

} // namespace VxCore::Windows
