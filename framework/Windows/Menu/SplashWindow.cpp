/*
 * Plays the splash window's fades as tween sequences. Opening and hiding each build a new sequence
 * and pass it to Restart, which stops the running one and keeps the new one in _sequence. The
 * caller's callback comes after the fades, as the last step.
 */
#include "framework/Windows/Menu/SplashWindow.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows {
namespace {
// A splash without the group still waits the fade's time, so the steps after it keep their timing.
void AppendFade(Engine::Tween::Sequence& sequence, const Engine::Ref<Engine::CanvasGroup>& group, float alpha,
                double duration) {
    if (group)
        sequence.Append(Engine::Tween::Fade(*group, alpha, duration));
    else
        sequence.AppendInterval(duration);
}
} // namespace

// Hide's last step holds a bare this, so a running sequence must not outlive the window.
SplashWindow::~SplashWindow() {
    if (_sequence) _sequence->Kill();
}

// Stops the old sequence first, so that an opening and a hiding never drive the same alpha
// together. The argument must not be null: it is used at once.
void SplashWindow::Restart(std::shared_ptr<Engine::Tween::Sequence> sequence) {
    if (_sequence) _sequence->Kill();
    _sequence = std::move(sequence);
    _sequence->SetOwner(*this);
}

void SplashWindow::OpenInternal(WindowCallback openCallback) {
    if (_parts.canvasGroup) _parts.canvasGroup->SetAlpha(0);
    // Hide fades the icon to 0, so the next opening has to make it opaque again.
    if (_parts.iconCanvasGroup) _parts.iconCanvasGroup->SetAlpha(1);
    auto sequence = Engine::Tween::Sequence::Create();
    AppendFade(*sequence, _parts.canvasGroup, 1, FadeInDuration);
    sequence->AppendCallback([openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
    });
    Restart(std::move(sequence));
}

void SplashWindow::Hide(WindowCallback closeCallback) {
    auto sequence = Engine::Tween::Sequence::Create();
    AppendFade(*sequence, _parts.iconCanvasGroup, 0, IconFadeOutDuration);
    AppendFade(*sequence, _parts.canvasGroup, 0, FadeOutDuration);
    // The real hide waits for both fades: 0.5 s for the icon plus 0.5 s for the splash, so it
    // comes after 1 s.
    sequence->AppendCallback([this, closeCallback = std::move(closeCallback)]() mutable {
        BaseWindow::Hide(std::move(closeCallback));
    });
    Restart(std::move(sequence));
}

} // namespace VxCore::Windows
