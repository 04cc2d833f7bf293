#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Text.h"
#include "framework/Ads/InterstitialPlacement.h"
#include "framework/GameplayStrategy/IGameplayEnvironment.h"
#include "framework/Localization/Texts.h"
#include "framework/Windows/BaseWindow.h"
#include "framework/Windows/GameWindow/GameplayEnvironment.h"
#include "framework/Windows/GameWindow/HintsView.h"
#include "framework/Windows/GameWindow/LivesView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VxCore::Windows {

// The screen a level is played on: level number, hearts, hint button, and the gameplay of the
// level on screen, which it creates and replaces at each Init. The game class adds the board.
template <typename GT, typename LI, typename LD, typename GPD, typename GP>
class GameWindow : public BaseWindow {
public:
    struct Parts {
        Engine::Button* closeButton;
        Engine::Text* levelLabel;
        LivesView* livesView;
        HintsView* hintsView;
        // Developer buttons; their handlers do nothing.
        Engine::Button* winButton = nullptr;
        Engine::Button* winStepButton = nullptr;
    };

    GameWindow() = default;
    // A copy has no gameplay of its own; it shares the environment.
    GameWindow(const GameWindow& other)
        : BaseWindow(other), _closeButton(other._closeButton), _levelLabel(other._levelLabel),
          _livesView(other._livesView), _hintsView(other._hintsView), _winButton(other._winButton),
          _winStepButton(other._winStepButton), _environment(other._environment) {}

    void RemapReferences(Engine::CloneContext& ctx) override {
        ctx.Remap(_closeButton);
        ctx.Remap(_levelLabel);
        ctx.Remap(_livesView);
        ctx.Remap(_hintsView);
        ctx.Remap(_winButton);
        ctx.Remap(_winStepButton);
    }

    void SetParts(const Parts& parts) {
        _closeButton = parts.closeButton;
        _levelLabel = parts.levelLabel;
        _livesView = parts.livesView;
        _hintsView = parts.hintsView;
        _winButton = parts.winButton;
        _winStepButton = parts.winStepButton;
    }

    bool BannerEnabled() const override { return true; }

    // Starts the level (levelIndex from 0); levelData is the saved state, none when there is none.
    virtual void Init(std::int32_t levelIndex, const LI& levelInfo, const LD* levelData) {
        if (_gameplay) _gameplay->Dispose();
        _levelIndex = levelIndex;
        if (_levelLabel)
            _levelLabel->SetText(Localization::Texts::Format(Localization::Texts::Translate("level"),
                                                             {std::to_string(levelIndex + 1)}));
        _gameplay = CreateGameplay();
        _gameplay->Init(levelInfo, levelData, _livesView.Get(), _hintsView.Get(), false);
    }

    virtual std::shared_ptr<GP> CreateGameplay() = 0;

    // The close button and the back key: the level is saved and left for the main window.
    virtual void CloseButtonClick() {
        if (_gameplay) _gameplay->Exit();
        auto environment = EnvironmentPtr();
        environment->ShowInterstitialIfAllowed(Ads::PlacementName(Ads::InterstitialPlacement::home),
                                               [environment] { environment->ShowMainWindow(); });
    }

    void BackButtonActionHandler() override { CloseButtonClick(); }

    // The gameplay of the level on screen; none before the first level.
    GP* Gameplay() const { return _gameplay.get(); }
    // The index (from 0) the level on screen was started with.
    std::int32_t LevelIndex() const { return _levelIndex; }

    // What the gameplay and this window ask of the application; the managers' bindings unless set.
    void SetEnvironment(std::shared_ptr<GameplayStrategy::IGameplayEnvironment> environment) {
        _environment = std::move(environment);
    }
    const std::shared_ptr<GameplayStrategy::IGameplayEnvironment>& EnvironmentPtr() {
        if (!_environment) _environment = std::make_shared<GameplayEnvironment>();
        return _environment;
    }

protected:
    void Awake() override {
        if (_closeButton) _closeButton->OnClick.Add([this] { CloseButtonClick(); });
        if (_winButton) _winButton->OnClick.Add([] {});
        if (_winStepButton) _winStepButton->OnClick.Add([] {});
    }

    void OnApplicationPause(bool paused) override {
        if (paused && _gameplay) _gameplay->SaveProgressOnApplicationPause();
    }

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<LivesView> _livesView;
    Engine::Ref<HintsView> _hintsView;
    Engine::Ref<Engine::Button> _winButton;
    Engine::Ref<Engine::Button> _winStepButton;
    std::shared_ptr<GP> _gameplay;
    std::int32_t _levelIndex = 0;

private:
    std::shared_ptr<GameplayStrategy::IGameplayEnvironment> _environment;
};

} // namespace VxCore::Windows
