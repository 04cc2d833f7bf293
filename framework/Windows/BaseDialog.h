#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class RectTransform;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace VxCore::Windows {

struct BaseDialogParts {
    Engine::Ref<Engine::CanvasGroup> bgCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> popupCanvasGroup;
    Engine::Ref<Engine::RectTransform> popup;
};

// A window that pops up over others: a dimmed backdrop fades in and the panel grows
// out of half size (0.7 s); hiding reverses it in 0.5 s.
class BaseDialog : public Engine::WithParts<BaseWindow, BaseDialogParts> {
public:
    static constexpr double OpenDuration = 0.7;
    static constexpr double HideDuration = 0.5;

    BaseDialog() = default;
    // The running animation stays with the original.
    BaseDialog(const BaseDialog& other);
    ~BaseDialog() override;

    void OpenInternal(WindowCallback openCallback) override;
    void Hide(WindowCallback closeCallback) override;

    // Template builders: the backdrop's and panel's opacity groups and the panel.
    void BindParts(Engine::CanvasGroup& background, Engine::CanvasGroup& popupGroup,
                   Engine::RectTransform& popup);

private:
    void Restart(std::shared_ptr<Engine::Tween::Sequence> sequence);
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace VxCore::Windows
