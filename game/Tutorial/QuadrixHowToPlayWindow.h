#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/Menu/HowToPlayWindow.h"

#include <memory>

namespace Engine {
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace Quadrix {

class TutorialQuadrixInfoPage;

struct QuadrixHowToPlayWindowParts {
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<TutorialQuadrixInfoPage> tutorialQuadrixInfoPage;
};

// The rules screen of the menu: the tutorial's info page in a window that fades in.
class QuadrixHowToPlayWindow
    : public Engine::WithParts<VxCore::Windows::HowToPlayWindow, QuadrixHowToPlayWindowParts> {
public:
    static constexpr double FadeDuration = 0.3;

    QuadrixHowToPlayWindow() = default;
    // The running animation stays with the original.
    QuadrixHowToPlayWindow(const QuadrixHowToPlayWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixHowToPlayWindow>(*this);
    }
    void SetParts(Engine::CanvasGroup& canvasGroup, TutorialQuadrixInfoPage& infoPage);

    void OpenInternal(VxCore::Windows::WindowCallback openCallback) override;
    void Init() override;
    void BackButtonActionHandler() override;

private:
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace Quadrix
