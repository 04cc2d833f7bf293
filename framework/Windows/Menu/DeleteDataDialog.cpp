#include "framework/Windows/Menu/DeleteDataDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void DeleteDataDialog::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    ctx.Remap(_deleteButton);
    ctx.Remap(_cancelButton);
}

void DeleteDataDialog::SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton) {
    _deleteButton = &deleteButton;
    _cancelButton = &cancelButton;
}

void DeleteDataDialog::Awake() {
    if (_deleteButton)
        _deleteButton->OnClick.Add([this] {
            WindowManager::CloseMe(this, {}, false);
            WindowManager::Show<DeleteDataConfirmationDialog>(false);
        });
    if (_cancelButton) _cancelButton->OnClick.Add([this] { BackButtonActionHandler(); });
}

void DeleteDataDialog::BackButtonActionHandler() { WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::Windows
