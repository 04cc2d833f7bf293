#include "framework/Windows/Menu/SplashWindow.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows {
namespace {
std::shared_ptr<Engine::Tween::Tweener> Fade(const Engine::Ref<Engine::CanvasGroup>& group, float to,
                                             double duration) {
    return Engine::Tween::To([group] { return group ? group->Alpha() : 0.f; },
                             [group](float a) {
                                 if (group) group->SetAlpha(a);
                             },
                             to, duration);
}
} // namespace

SplashWindow::~SplashWindow() {
    if (_sequence) _sequence->Kill();
}

void SplashWindow::Restart(std::shared_ptr<Engine::Tween::Sequence> sequence) {
    if (_sequence) _sequence->Kill();
    _sequence = std::move(sequence);
    _sequence->SetOwner(*this);
}

void SplashWindow::OpenInternal(WindowCallback openCallback) {
    if (_parts.canvasGroup) _parts.canvasGroup->SetAlpha(0);
    if (_parts.iconCanvasGroup) _parts.iconCanvasGroup->SetAlpha(1);
    auto sequence = Engine::Tween::Sequence::Create();
    sequence->Append(Fade(_parts.canvasGroup, 1, FadeInDuration));
    sequence->AppendCallback([openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
    });
    Restart(std::move(sequence));
}

void SplashWindow::Hide(WindowCallback closeCallback) {
    auto sequence = Engine::Tween::Sequence::Create();
    sequence->Append(Fade(_parts.iconCanvasGroup, 0, IconFadeOutDuration));
    sequence->Append(Fade(_parts.canvasGroup, 0, FadeOutDuration));
    sequence->AppendCallback([this, closeCallback = std::move(closeCallback)]() mutable {
        BaseWindow::Hide(std::move(closeCallback));
    });
    Restart(std::move(sequence));
}

} // namespace VxCore::Windows
