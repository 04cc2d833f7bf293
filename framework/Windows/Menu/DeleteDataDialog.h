#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct DeleteDataDialogParts {
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Button> cancelButton;
};

// First step of deleting all player data: asks whether to go on to the confirmation.
class DeleteDataDialog final : public Engine::WithParts<BaseDialog, DeleteDataDialogParts> {
public:
    DeleteDataDialog() = default;
    DeleteDataDialog(const DeleteDataDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DeleteDataDialog>(*this);
    }

    void SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton);
    void BackButtonActionHandler() override;

protected:
    void Awake() override;
};

} // namespace VxCore::Windows
