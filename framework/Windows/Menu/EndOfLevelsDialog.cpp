#include "framework/Windows/Menu/EndOfLevelsDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void EndOfLevelsDialog::SetCloseButton(Engine::Button& button) { _closeButton = &button; }

void EndOfLevelsDialog::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    ctx.Remap(_closeButton);
}

void EndOfLevelsDialog::Awake() {
    if (_closeButton) _closeButton->OnClick.Add([this] { Close(); });
}

void EndOfLevelsDialog::Close() {
    WindowManager::CloseMe(this, {}, false);
    if (_closeCallback) _closeCallback();
}

} // namespace VxCore::Windows
