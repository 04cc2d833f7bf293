#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Ads/InterstitialPlacement.h"
#include "framework/Windows/BaseDialog.h"

#include <functional>

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct LoseDialogParts {
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> homeButton;
};

// Out of hearts with no second chance: restart the level or go home. The back key goes home.
class LoseDialog : public Engine::WithParts<BaseDialog, LoseDialogParts> {
public:
    LoseDialog() = default;
    LoseDialog(const LoseDialog& other);
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LoseDialog>(*this); }
    void SetParts(Engine::Button& restartButton, Engine::Button& homeButton);

    void Init(std::function<void()> restartCallback, std::function<void()> closeCallback);

    void OpenInternal(WindowCallback openCallback) override;
    void BackButtonActionHandler() override { HomeButtonClick(); }

protected:
    void Awake() override;

private:
    void RestartButtonClick();
    void HomeButtonClick();
    // Closes the dialog, offers an interstitial at the placement, then continues.
    void Leave(Ads::InterstitialPlacement placement, const std::function<void()>& then);

    std::function<void()> _restartCallback;
    std::function<void()> _closeCallback;
    bool _leaving = false;
};

} // namespace VxCore::Windows
