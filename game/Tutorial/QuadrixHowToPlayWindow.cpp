/*
 * Shows the tutorial's info page as a window of its own that fades in when opened. Init connects
 * the page to closing the window and makes it visible, while OpenInternal runs the fade and then
 * reports that opening is done. The back button closes the window the same way.
 */
#include "game/Tutorial/QuadrixHowToPlayWindow.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Sequence.h"
#include "framework/Windows/WindowManager.h"
#include "game/Tutorial/TutorialQuadrixInfoPage.h"

namespace Quadrix {

// Passes only the base on to be copied; members declared by this class itself start from their
// defaults.
QuadrixHowToPlayWindow::QuadrixHowToPlayWindow(const QuadrixHowToPlayWindow& other) : WithParts(other) {}

void QuadrixHowToPlayWindow::SetParts(Engine::CanvasGroup& canvasGroup, TutorialQuadrixInfoPage& infoPage) {
    _parts.canvasGroup = &canvasGroup;
    _parts.tutorialQuadrixInfoPage = &infoPage;
}

void QuadrixHowToPlayWindow::OpenInternal(VxCore::Windows::WindowCallback openCallback) {
    // Stops a fade still running from an earlier opening, so two sequences never drive the same
    // alpha.
    if (_sequence) _sequence->Kill();
    _sequence = Engine::Tween::Sequence::Create();
    _sequence->SetOwner(*this);
    if (auto* group = _parts.canvasGroup.Get()) {
        group->SetAlpha(0);
        _sequence->Append(Engine::Tween::Fade(*group, 1, FadeDuration));
    }
    // Appended even without a canvas group, so the caller is still notified; an empty callback is
    // skipped.
    _sequence->AppendCallback([openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
    });
}

void QuadrixHowToPlayWindow::Init() {
    HowToPlayWindow::Init();
    if (auto* page = _parts.tutorialQuadrixInfoPage.Get()) {
        // The page keeps a raw pointer to this window, so the life token is tested before that
        // pointer is used.
        page->Init([this, life = Life()] {
            if (!life.expired()) VxCore::Windows::WindowManager::CloseMe(this);
        });
        page->gameObject().SetActive(true);
    }
}

void QuadrixHowToPlayWindow::BackButtonActionHandler() { VxCore::Windows::WindowManager::CloseMe(this); }

} // namespace Quadrix
