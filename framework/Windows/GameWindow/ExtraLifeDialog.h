#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

#include <functional>

namespace Engine {
class Button;
class Object;
} // namespace Engine

namespace VxCore::Windows {

class FlyingHeart;

struct ExtraLifeDialogParts {
    Engine::Ref<FlyingHeart> flyingHeart;
    Engine::Ref<Engine::Button> getLifeButton;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> closeButton;
};

// Out of hearts with a rewarded video ready: watch it for one more heart, or restart the level.
// The back key restarts. The close button is kept hidden: leaving from here would skip the
// choice the level needs (a heart or a new attempt).
class ExtraLifeDialog : public Engine::WithParts<BaseDialog, ExtraLifeDialogParts> {
public:
    ExtraLifeDialog() = default;
    ExtraLifeDialog(const ExtraLifeDialog& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExtraLifeDialog>(*this);
    }

    // getLifeCallback: the video granted its reward; closedAfterGettingLifeCallback: the rewarded
    // video closed, with the dialog's heart to fly; restartCallback: the player restarts.
    void Init(std::function<void()> getLifeCallback,
              std::function<void(Engine::Object* flyingHeart)> closedAfterGettingLifeCallback,
              std::function<void()> restartCallback);

    void OpenInternal(WindowCallback openCallback) override;
    void BackButtonActionHandler() override { RestartButtonClick(); }

protected:
    void Awake() override;

private:
    void GetLifeButtonClick();
    void RestartButtonClick();

    std::function<void()> _getLifeCallback;
    std::function<void(Engine::Object*)> _closedAfterGettingLifeCallback;
    std::function<void()> _restartCallback;
    // Set once the player has chosen (a video under way or a restart), so a second tap does nothing.
    bool _choosing = false;
};

} // namespace VxCore::Windows
