#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseWindow.h"

#include <memory>

namespace Engine {
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

// The picture shown at start and during an in-place restart: fades in over 0.3 s; hides by
// fading the icon out (0.5 s) and then the whole splash (0.5 s). Outside the window stack.
class SplashWindow final : public BaseWindow {
public:
    static constexpr double FadeInDuration = 0.3;
    static constexpr double IconFadeOutDuration = 0.5;
    static constexpr double FadeOutDuration = 0.5;

    struct Parts {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::CanvasGroup> iconCanvasGroup;
    };

    SplashWindow() = default;
    // The running animation stays with the original.
    SplashWindow(const SplashWindow& other)
        : BaseWindow(other), _canvasGroup(other._canvasGroup), _iconCanvasGroup(other._iconCanvasGroup) {}
    ~SplashWindow() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SplashWindow>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void BindParts(const Parts& parts);

    void OpenInternal(WindowCallback openCallback) override;
    void Hide(WindowCallback closeCallback) override;
    void BackButtonActionHandler() override {}

private:
    void Restart(std::shared_ptr<Engine::Tween::Sequence> sequence);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::CanvasGroup> _iconCanvasGroup;
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::Windows
