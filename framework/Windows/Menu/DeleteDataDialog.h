#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

// First step of deleting all player data: asks whether to go on to the confirmation.
class DeleteDataDialog final : public BaseDialog {
public:
    DeleteDataDialog() = default;
    DeleteDataDialog(const DeleteDataDialog& other)
        : BaseDialog(other), _deleteButton(other._deleteButton), _cancelButton(other._cancelButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DeleteDataDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton);
    void BackButtonActionHandler() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _deleteButton;
    Engine::Ref<Engine::Button> _cancelButton;
};

} // namespace VxCore::Windows
