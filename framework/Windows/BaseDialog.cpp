/*
 * Plays a dialog's opening and closing as tween sequences, one at a time. OpenInternal and Hide
 * each build a sequence that ends in a timed callback and pass it to Restart, which kills the
 * previous one and keeps the new one in _sequence. Parts that are not bound are left out, while
 * the callback still comes at its usual time.
 */
#include "framework/Windows/BaseDialog.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows {
using Engine::Tween::Sequence;

BaseDialog::BaseDialog(const BaseDialog& other) : WithParts(other) {}

BaseDialog::~BaseDialog() {
    // The hide callback captures this, so the sequence must not go on after the dialog is gone.
    if (_sequence) _sequence->Kill();
}

void BaseDialog::BindParts(Engine::CanvasGroup& background, Engine::CanvasGroup& popupGroup,
                           Engine::RectTransform& popup) {
    _parts.bgCanvasGroup = &background;
    _parts.popupCanvasGroup = &popupGroup;
    _parts.popup = &popup;
}

// The sequence must not be null, since its owner is set without a test.
void BaseDialog::Restart(std::shared_ptr<Sequence> sequence) {
    // A new presentation replaces a running one, so a late hide cannot close a reopened dialog.
    if (_sequence) _sequence->Kill();
    _sequence = std::move(sequence);
    _sequence->SetOwner(*this);
}

void BaseDialog::OpenInternal(WindowCallback openCallback) {
    auto sequence = Sequence::Create();
    if (_parts.bgCanvasGroup) {
        // The starting look is set at once, before the sequence plays, so a reopened dialog begins
        // from nothing whatever state it was left in.
        _parts.bgCanvasGroup->SetAlpha(0);
        sequence->Insert(0, Engine::Tween::Fade(*_parts.bgCanvasGroup, 1, 0.5));
    }
    if (_parts.popupCanvasGroup) {
        _parts.popupCanvasGroup->SetAlpha(0);
        sequence->Insert(0.2, Engine::Tween::Fade(*_parts.popupCanvasGroup, 1, 0.3));
    }
    if (_parts.popup) {
        _parts.popup->SetLocalScale(Engine::Vector3{0.5f, 0.5f, 1});
        auto grow = Engine::Tween::ScaleTo(*_parts.popup, 1, 0.5);
        grow->SetEase(Engine::Tween::Ease::OutElastic(1.1f, 0.5f));
        // Growth ends at 0.2 + 0.5 = 0.7, which is OpenDuration; changing either time means
        // changing that constant too, or the callback comes early or late.
        sequence->Insert(0.2, grow);
    }
    sequence->InsertCallback(OpenDuration, [openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
    });
    Restart(std::move(sequence));
}

void BaseDialog::Hide(WindowCallback closeCallback) {
    auto sequence = Sequence::Create();
    // No starting values are set, so a dialog closed while still opening leaves from the look it
    // has.
    if (_parts.bgCanvasGroup) sequence->Insert(0, Engine::Tween::Fade(*_parts.bgCanvasGroup, 0, 0.5));
    if (_parts.popupCanvasGroup) sequence->Insert(0, Engine::Tween::Fade(*_parts.popupCanvasGroup, 0, 0.4));
    if (_parts.popup) sequence->Insert(0, Engine::Tween::ScaleTo(*_parts.popup, 0.5f, 0.5));
    // The base version deactivates the object, so it has to wait until the longest tweens, 0.5
    // long, are over. The lambda is mutable so that the callback can be moved out of it.
    sequence->InsertCallback(HideDuration, [this, closeCallback = std::move(closeCallback)]() mutable {
        BaseWindow::Hide(std::move(closeCallback));
    });
    Restart(std::move(sequence));
}

} // namespace VxCore::Windows
