/*
 * Asks first and deletes nothing itself: the delete button swaps this dialog for the confirmation,
 * while cancel and the back action just close it.
 */
#include "framework/Windows/Menu/DeleteDataDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

// Both buttons must be set before Awake, which skips a missing one.
void DeleteDataDialog::SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton) {
    _parts.deleteButton = &deleteButton;
    _parts.cancelButton = &cancelButton;
}

void DeleteDataDialog::Awake() {
    if (_parts.deleteButton)
        _parts.deleteButton->OnClick.Add([this] {
            // This dialog is closed before the next is shown, so cancelling the confirmation does
            // not lead back to this question.
            WindowManager::CloseMe(this, {}, false);
            WindowManager::Show<DeleteDataConfirmationDialog>(false);
        });
    if (_parts.cancelButton) _parts.cancelButton->OnClick.Add([this] { BackButtonActionHandler(); });
}

void DeleteDataDialog::BackButtonActionHandler() { WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::Windows
