/*
 * Closes itself on the close button or the back action, which share CloseButtonClick, and then
 * runs the callback given to Init.
 */
#include "framework/Windows/LoadingDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void LoadingDialog::Awake() {
    if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { CloseButtonClick(); });
}

void LoadingDialog::SetCloseButton(Engine::Button& button) { _parts.closeButton = &button; }

void LoadingDialog::Init(WindowCallback closeCallback) { _closeCallback = std::move(closeCallback); }

void LoadingDialog::CloseButtonClick() {
    // The close comes first because the callback from LevelsDialogs looks at which windows are
    // still open.
    WindowManager::CloseMe(this, {}, false);
    if (_closeCallback) _closeCallback();
}

} // namespace VxCore::Windows
