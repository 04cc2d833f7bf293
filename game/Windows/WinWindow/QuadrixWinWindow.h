#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineHandle.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/WinWindow/WinWindow.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleEffect;
class RectTransform;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Gifts {
class GiftProgressView;
}

namespace Quadrix {

class QuadrixGameplayProgressData;

struct QuadrixWinWindowParts {
    Engine::Ref<Engine::CanvasGroup> whiteBackground;
    Engine::Ref<Engine::CanvasGroup> blueBackground;
    Engine::Ref<Engine::ParticleEffect> confetti;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::RectTransform> gameFieldParent;
    Engine::Ref<Engine::CanvasGroup> shineGroup;
    Engine::Ref<Engine::CanvasGroup> buttonsCanvasGroup;
    Engine::Ref<VxCore::Gifts::GiftProgressView> giftProgressView;
    Engine::Ref<Engine::Text> timeField;
    // The stars and the time line: hidden until the title comes in, so nothing of the
    // celebration shows over the game window while the white backdrop fades in.
    Engine::Ref<Engine::CanvasGroup> detailsGroup;
};

// The level-complete celebration: takes over the solved grid's copy from the game window,
// shows a praise line, the time spent and the gift bar, and plays the opening with confetti.
class QuadrixWinWindow : public Engine::WithParts<VxCore::Windows::WinWindow, QuadrixWinWindowParts> {
public:
    static constexpr int PraiseCount = 7;
    static constexpr double OpenDelay = 0.05;
    static constexpr float FieldScale = 0.75f;

    // The objects the window drives, bound by its template.

    QuadrixWinWindow() = default;
    // Sequences and the grid copy stay with the original.
    QuadrixWinWindow(const QuadrixWinWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixWinWindow>(*this);
    }
    void BindParts(const Parts& parts) { _parts = parts; }

    // gameField: the grid copy, owned by this window from now until it is hidden.
    void Init(Engine::GameObject* gameField, std::shared_ptr<QuadrixGameplayProgressData> gpd);
    void OpenInternal(VxCore::Windows::WindowCallback openCallback) override;
    void NextButtonClick() override;
    void HomeButtonClick() override;
    void Dispose() override;

    // The praise is picked from this source; seeded so runs can be repeated.
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }
    Engine::GameObject* GameField() const;

private:
    Engine::Routine MoveFieldRoutine();
    Engine::Routine OpenRoutine(VxCore::Windows::WindowCallback openCallback);
    void MoveFieldIntoParent();
    void PlayOpenSequence(VxCore::Windows::WindowCallback openCallback);
    void PlayGiftProgress();
    void ShowButtons();
    void StopOpening();
    void ReleaseField();

    // The grid copy shown at run time: not a template reference, never copied.
    Engine::Ref<Engine::RectTransform> _gameField;
    Engine::Ref<Engine::Image> _gameFieldBorder;
    Engine::Ref<Engine::Image> _gameFieldShadow;
    std::shared_ptr<Engine::Tween::Sequence> _openSequence;
    std::shared_ptr<Engine::Tween::Sequence> _giftSequence;
    Engine::RoutineHandle _openDelay;
    // From Init until the gift step has run: hiding the window meanwhile grants the gift itself.
    bool _giftStepPending = false;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace Quadrix
