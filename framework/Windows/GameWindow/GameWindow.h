#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/WithParts.h"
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

struct GameWindowParts {
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> levelLabel;
    Engine::Ref<LivesView> livesView;
    Engine::Ref<HintsView> hintsView;
    // Developer buttons; their handlers do nothing.
    Engine::Ref<Engine::Button> winButton = nullptr;
    Engine::Ref<Engine::Button> winStepButton = nullptr;
};

// The screen a level is played on: level number, hearts, hint button, and the gameplay of the
// level on screen, which it creates and replaces at each Init. The game class adds the board.
template <typename GT, typename LI, typename LD, typename GPD, typename GP>
class GameWindow : public Engine::WithParts<BaseWindow, GameWindowParts> {
public:
    GameWindow() = default;
    // A copy has no gameplay of its own; it shares the environment.
    GameWindow(const GameWindow& other) : WithParts(other), _environment(other._environment) {}

    bool BannerEnabled() const override { return true; }

    // Starts the level (levelIndex from 0); levelData is the saved state, none when there is none.
    virtual void Init(std::int32_t levelIndex, const LI& levelInfo, const LD* levelData) {
        if (_gameplay) _gameplay->Dispose();
        _levelIndex = levelIndex;
        if (_parts.levelLabel)
            _parts.levelLabel->SetText(Localization::Texts::Format(Localization::Texts::Translate("level"),
                                                                   {std::to_string(levelIndex + 1)}));
        _gameplay = CreateGameplay();
        _gameplay->Init(levelInfo, levelData, _parts.livesView.Get(), _parts.hintsView.Get(), false);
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
        if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { CloseButtonClick(); });
        if (_parts.winButton) _parts.winButton->OnClick.Add([] {});
        if (_parts.winStepButton) _parts.winStepButton->OnClick.Add([] {});
    }

    void OnApplicationPause(bool paused) override {
        if (paused && _gameplay) _gameplay->SaveProgressOnApplicationPause();
    }

    std::shared_ptr<GP> _gameplay;
    std::int32_t _levelIndex = 0;

private:
    std::shared_ptr<GameplayStrategy::IGameplayEnvironment> _environment;
};

} // namespace VxCore::Windows
