/*
 * Connects the two consent buttons to a single answer, reports it to the handler and then closes
 * the dialog. SetButtons has to come before Awake, which attaches the clicks.
 */
#include "framework/Consent/ConsentDialog.h"

#include "engine/Scene/Button.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore {

void ConsentDialog::SetButtons(Engine::Button& acceptButton, Engine::Button& declineButton) {
    _parts.acceptButton = &acceptButton;
    _parts.declineButton = &declineButton;
}

void ConsentDialog::Awake() {
    if (_parts.acceptButton) _parts.acceptButton->OnClick.Add([this] { Answer(true); });
    if (_parts.declineButton) _parts.declineButton->OnClick.Add([this] { Answer(false); });
}

void ConsentDialog::Answer(bool accepted) {
    // A second tap while the dialog closes must not answer twice.
    auto handler = std::move(_onAnswer);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onAnswer = nullptr;
    if (!handler) return;
    handler(accepted);
    Windows::WindowManager::CloseMe(this, {}, false);
}

} // namespace VxCore
