#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"

namespace Quadrix {

class TutorialController;

struct TutorialQuadrixGameWindowParts {
    Engine::Ref<TutorialController> tutorialController;
};

// The game window of the first two levels: the tutorial overlay over the ordinary board. It is
// destroyed when the win window covers it or when the player leaves.
class TutorialQuadrixGameWindow
    : public Engine::WithParts<QuadrixGameWindow, TutorialQuadrixGameWindowParts> {
public:
    TutorialQuadrixGameWindow() = default;
    TutorialQuadrixGameWindow(const TutorialQuadrixGameWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TutorialQuadrixGameWindow>(*this);
    }
    void SetTutorialController(TutorialController& controller);

    void Init(std::int32_t levelIndex, const QuadrixLevelInfo& levelInfo,
              const QuadrixLevelData* levelData) override;
    std::shared_ptr<QuadrixGameplay> CreateGameplay() override;
    // Leaving asks for no interstitial.
    void CloseButtonClick() override;
    void HiddenByWinWindow() override;
};

} // namespace Quadrix
