#include "framework/Consent/ConsentDialog.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore {

void ConsentDialog::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    ctx.Remap(_acceptButton);
    ctx.Remap(_declineButton);
}

void ConsentDialog::SetButtons(Engine::Button& acceptButton, Engine::Button& declineButton) {
    _acceptButton = &acceptButton;
    _declineButton = &declineButton;
}

void ConsentDialog::Awake() {
    if (_acceptButton) _acceptButton->OnClick.Add([this] { Answer(true); });
    if (_declineButton) _declineButton->OnClick.Add([this] { Answer(false); });
}

void ConsentDialog::Answer(bool accepted) {
    // A second tap while the dialog closes must not answer twice.
    auto handler = std::move(_onAnswer);
    _onAnswer = nullptr;
    if (!handler) return;
    handler(accepted);
    Windows::WindowManager::CloseMe(this, {}, false);
}

} // namespace VxCore
