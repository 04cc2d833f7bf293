/*
 * Closes itself without any callback; the close button and the back action take the same path.
 */
#include "framework/Windows/Menu/DamagedDataDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

// Must come before Awake, which adds the listener only to a button already set.
void DamagedDataDialog::SetCloseButton(Engine::Button& button) { _parts.closeButton = &button; }

void DamagedDataDialog::Awake() {
    if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { BackButtonActionHandler(); });
}

void DamagedDataDialog::BackButtonActionHandler() { WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::Windows
