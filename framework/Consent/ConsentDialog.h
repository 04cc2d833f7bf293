#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

#include <functional>

namespace Engine {
class Button;
}

namespace VxCore {

struct ConsentDialogParts {
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> declineButton;
};

// The advertising-consent form: the player accepts or declines sharing data for adverts and
// analytics. It waits for an answer: the back key does not dismiss it.
class ConsentDialog final : public Engine::WithParts<Windows::BaseDialog, ConsentDialogParts> {
public:
    ConsentDialog() = default;
    ConsentDialog(const ConsentDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ConsentDialog>(*this);
    }

    void SetButtons(Engine::Button& acceptButton, Engine::Button& declineButton);
    // Called once with the player's answer, as the dialog starts closing.
    void SetAnswerHandler(std::function<void(bool accepted)> handler) { _onAnswer = std::move(handler); }
    void BackButtonActionHandler() override {}

protected:
    void Awake() override;

private:
    void Answer(bool accepted);

    std::function<void(bool)> _onAnswer;
};

} // namespace VxCore
