#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct DeleteDataConfirmationDialogParts {
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Button> cancelButton;
};

// Second step of deleting all player data: deletes every key of the preference store and
// restarts the application in place. Downloaded content stays in the cache.
class DeleteDataConfirmationDialog final
    : public Engine::WithParts<BaseDialog, DeleteDataConfirmationDialogParts> {
public:
    DeleteDataConfirmationDialog() = default;
    DeleteDataConfirmationDialog(const DeleteDataConfirmationDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DeleteDataConfirmationDialog>(*this);
    }

    void SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton);
    void BackButtonActionHandler() override;

protected:
    void Awake() override;

private:
    void DeleteAllData();
};

} // namespace VxCore::Windows
