#include "framework/Windows/LoadingDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {

void LoadingDialog::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    ctx.Remap(_closeButton);
}

void LoadingDialog::Awake() {
    if (_closeButton) _closeButton->OnClick.Add([this] { CloseButtonClick(); });
}

void LoadingDialog::SetCloseButton(Engine::Button& button) { _closeButton = &button; }

void LoadingDialog::Init(WindowCallback closeCallback) { _closeCallback = std::move(closeCallback); }

void LoadingDialog::CloseButtonClick() {
    WindowManager::CloseMe(this, {}, false);
    if (_closeCallback) _closeCallback();
}

} // namespace VxCore::Windows
