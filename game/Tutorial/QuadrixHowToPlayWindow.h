#pragma once
#include "engine/Core/Ref.h"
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

// The rules screen of the menu: the tutorial's info page in a window that fades in.
class QuadrixHowToPlayWindow : public VxCore::Windows::HowToPlayWindow {
public:
    static constexpr double FadeDuration = 0.3;

    QuadrixHowToPlayWindow() = default;
    // The running animation stays with the original.
    QuadrixHowToPlayWindow(const QuadrixHowToPlayWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixHowToPlayWindow>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;
    void SetParts(Engine::CanvasGroup& canvasGroup, TutorialQuadrixInfoPage& infoPage);

    void OpenInternal(VxCore::Windows::WindowCallback openCallback) override;
    void Init() override;
    void BackButtonActionHandler() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<TutorialQuadrixInfoPage> _tutorialQuadrixInfoPage;
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace Quadrix
