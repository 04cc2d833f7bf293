#include "framework/Windows/Menu/DamagedDataDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void DamagedDataDialog::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    ctx.Remap(_closeButton);
}

void DamagedDataDialog::SetCloseButton(Engine::Button& button) { _closeButton = &button; }

void DamagedDataDialog::Awake() {
    if (_closeButton) _closeButton->OnClick.Add([this] { BackButtonActionHandler(); });
}

void DamagedDataDialog::BackButtonActionHandler() { WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::Windows
