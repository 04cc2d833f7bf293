#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"

#include <memory>

namespace Engine {
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

struct SplashWindowParts {
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::CanvasGroup> iconCanvasGroup;
};

// The picture shown at start and during an in-place restart: fades in over 0.3 s; hides by
// fading the icon out (0.5 s) and then the whole splash (0.5 s). Outside the window stack.
class SplashWindow final : public Engine::WithParts<BaseWindow, SplashWindowParts> {
public:
    static constexpr double FadeInDuration = 0.3;
    static constexpr double IconFadeOutDuration = 0.5;
    static constexpr double FadeOutDuration = 0.5;

    SplashWindow() = default;
    // The running animation stays with the original.
    SplashWindow(const SplashWindow& other) : WithParts(other) {}
    ~SplashWindow() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SplashWindow>(*this);
    }

    void BindParts(const Parts& parts) { _parts = parts; }

    void OpenInternal(WindowCallback openCallback) override;
    void Hide(WindowCallback closeCallback) override;
    void BackButtonActionHandler() override {}

private:
    void Restart(std::shared_ptr<Engine::Tween::Sequence> sequence);

    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::Windows
