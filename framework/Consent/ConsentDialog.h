#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

#include <functional>

namespace Engine {
class Button;
}

namespace VxCore {

// The advertising-consent form: the player accepts or declines sharing data for adverts and
// analytics. It waits for an answer: the back key does not dismiss it.
class ConsentDialog final : public Windows::BaseDialog {
public:
    ConsentDialog() = default;
    ConsentDialog(const ConsentDialog& other)
        : BaseDialog(other), _acceptButton(other._acceptButton), _declineButton(other._declineButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ConsentDialog>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetButtons(Engine::Button& acceptButton, Engine::Button& declineButton);
    // Called once with the player's answer, as the dialog starts closing.
    void SetAnswerHandler(std::function<void(bool accepted)> handler) { _onAnswer = std::move(handler); }
    void BackButtonActionHandler() override {}

protected:
    void Awake() override;

private:
    void Answer(bool accepted);

    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _declineButton;
    std::function<void(bool)> _onAnswer;
};

} // namespace VxCore
