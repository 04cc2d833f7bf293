#include "framework/Windows/BaseDialog.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace VxCore::Windows {
namespace {
using Engine::Tween::Sequence;
using Engine::Tween::Tweener;

std::shared_ptr<Tweener> Fade(Engine::CanvasGroup& group, float to, double duration) {
    Engine::Ref<Engine::CanvasGroup> ref(group);
    auto t = Engine::Tween::To([ref] { return ref ? ref->Alpha() : 0.f; },
                               [ref](float a) { if (ref) ref->SetAlpha(a); }, to, duration);
    t->SetOwner(group);
    return t;
}

std::shared_ptr<Tweener> Scale(Engine::RectTransform& rect, float to, double duration) {
    Engine::Ref<Engine::RectTransform> ref(rect);
    auto t = Engine::Tween::To([ref] { return ref ? ref->LocalScale() : Engine::Vector3{}; },
                               [ref](Engine::Vector3 s) { if (ref) ref->SetLocalScale(s); },
                               Engine::Vector3{to, to, 1}, duration);
    t->SetOwner(rect);
    return t;
}
} // namespace

BaseDialog::BaseDialog(const BaseDialog& other)
    : BaseWindow(other), _bgCanvasGroup(other._bgCanvasGroup), _popupCanvasGroup(other._popupCanvasGroup),
      _popup(other._popup) {}

BaseDialog::~BaseDialog() {
    if (_sequence) _sequence->Kill();
}

void BaseDialog::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_bgCanvasGroup);
    ctx.Remap(_popupCanvasGroup);
    ctx.Remap(_popup);
}

void BaseDialog::BindParts(Engine::CanvasGroup& background, Engine::CanvasGroup& popupGroup,
                           Engine::RectTransform& popup) {
    _bgCanvasGroup = &background;
    _popupCanvasGroup = &popupGroup;
    _popup = &popup;
}

Engine::GameObject& BaseDialog::BuildFrame(Engine::GameObject& root, float panelWidth, float panelHeight) {
    Engine::GameObject& background = root.AddChild("Background");
    background.transform().Stretch();
    background.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& backgroundGroup = background.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& popup = root.AddChild("Popup");
    popup.transform().SetSizeDelta({panelWidth, panelHeight});
    auto& panel = popup.AddComponent<Engine::Image>();
    panel.SetCornerRadius(24);
    auto& popupGroup = popup.AddComponent<Engine::CanvasGroup>();
    BindParts(backgroundGroup, popupGroup, popup.transform());
    return popup;
}

void BaseDialog::Restart(std::shared_ptr<Sequence> sequence) {
    // A new presentation replaces a running one, so a late hide cannot close a reopened dialog.
    if (_sequence) _sequence->Kill();
    _sequence = std::move(sequence);
    _sequence->SetOwner(*this);
}

void BaseDialog::OpenInternal(WindowCallback openCallback) {
    auto sequence = Sequence::Create();
    if (_bgCanvasGroup) {
        _bgCanvasGroup->SetAlpha(0);
        sequence->Insert(0, Fade(*_bgCanvasGroup, 1, 0.5));
    }
    if (_popupCanvasGroup) {
        _popupCanvasGroup->SetAlpha(0);
        sequence->Insert(0.2, Fade(*_popupCanvasGroup, 1, 0.3));
    }
    if (_popup) {
        _popup->SetLocalScale(Engine::Vector3{0.5f, 0.5f, 1});
        auto grow = Scale(*_popup, 1, 0.5);
        grow->SetEase(Engine::Tween::Ease::OutElastic(1.1f, 0.5f));
        sequence->Insert(0.2, grow);
    }
    sequence->InsertCallback(OpenDuration, [openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
    });
    Restart(std::move(sequence));
}

void BaseDialog::Hide(WindowCallback closeCallback) {
    auto sequence = Sequence::Create();
    if (_bgCanvasGroup) sequence->Insert(0, Fade(*_bgCanvasGroup, 0, 0.5));
    if (_popupCanvasGroup) sequence->Insert(0, Fade(*_popupCanvasGroup, 0, 0.4));
    if (_popup) sequence->Insert(0, Scale(*_popup, 0.5f, 0.5));
    sequence->InsertCallback(HideDuration, [this, closeCallback = std::move(closeCallback)]() mutable {
        BaseWindow::Hide(std::move(closeCallback));
    });
    Restart(std::move(sequence));
}

} // namespace VxCore::Windows
