/*
 * Closes itself on the close button or the back action, then runs the callback from Init if one
 * was given.
 */
#include "framework/Windows/Menu/EndOfLevelsDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void EndOfLevelsDialog::SetCloseButton(Engine::Button& button) { _parts.closeButton = &button; }

void EndOfLevelsDialog::Awake() {
    if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { Close(); });
}

void EndOfLevelsDialog::Close() {
    // Closed before the callback, which may check whether another window is still open.
    WindowManager::CloseMe(this, {}, false);
    if (_closeCallback) _closeCallback();
}

} // namespace VxCore::Windows
