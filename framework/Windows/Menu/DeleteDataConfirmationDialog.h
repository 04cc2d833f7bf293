#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

#include <functional>

namespace Engine {
class Button;
}

namespace VxCore::Windows {

// Second step of deleting all player data: deletes every key of the preference store and
// restarts the application in place. Downloaded content stays in the cache.
class DeleteDataConfirmationDialog final : public BaseDialog {
public:
    DeleteDataConfirmationDialog() = default;
    DeleteDataConfirmationDialog(const DeleteDataConfirmationDialog& other)
        : BaseDialog(other), _deleteButton(other._deleteButton), _cancelButton(other._cancelButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DeleteDataConfirmationDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton);
    void BackButtonActionHandler() override;

    // How the application restarts in place once the data is gone; empty restores the default
    // (splash shown again, then the main manager's first-screen step).
    using Restarter = std::function<void()>;
    static void SetRestarter(Restarter restarter);

protected:
    void Awake() override;

private:
    void DeleteAllData();

    Engine::Ref<Engine::Button> _deleteButton;
    Engine::Ref<Engine::Button> _cancelButton;
};

} // namespace VxCore::Windows
