/*
 * Reveals the page's parts one by one and passes its button's click to the callback given to Init.
 * Each Init resets the parts and replaces the running animation, so the page can be opened
 * repeatedly.
 */
#include "game/Tutorial/TutorialQuadrixInfoPage.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweener.h"

namespace Quadrix {
namespace {
constexpr double PopDuration = 0.3;
constexpr float PopOvershoot = 1.1f;
constexpr float StartScale = 0.5f;
} // namespace

TutorialQuadrixInfoPage::TutorialQuadrixInfoPage(const TutorialQuadrixInfoPage& other) : WithParts(other) {}

void TutorialQuadrixInfoPage::SetParts(std::vector<Engine::Ref<Engine::CanvasGroup>> parts,
                                       Engine::Button& button) {
    _parts.groups = std::move(parts);
    _parts.button = &button;
}

void TutorialQuadrixInfoPage::Awake() {
    if (auto* button = _parts.button.Get())
        button->OnClick.Add([this] {
            // The callback is looked up at click time, so the one listener added here serves
            // whichever callback the latest Init stored.
            if (_closeCallback) _closeCallback();
        });
}

void TutorialQuadrixInfoPage::Init(std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    for (const auto& part : _parts.groups) {
        if (!part) continue;
        part->transform().SetLocalScale(StartScale);
        part->SetAlpha(0);
    }
    // The old animation must stop first, or it would go on changing the scale and opacity just
    // reset.
    if (_sequence) _sequence->Kill();
    _sequence = Engine::Tween::Sequence::Create();
    _sequence->SetOwner(*this);
    for (std::size_t i = 0; i < _parts.groups.size(); ++i) {
        // The start depends on the position in the list: the first part pops at 0.7 seconds, the
        // third at 1.1. A missing part leaves its time slot empty.
        const double at = FirstPartAt + PartStep * static_cast<double>(i);
        auto* part = _parts.groups[i].Get();
        if (!part) continue;
        auto pop = Engine::Tween::ScaleTo(part->transform(), 1, PopDuration);
        // This ease carries the scale slightly past 1 before it settles.
        pop->SetEase(Engine::Tween::Ease::OutBack(PopOvershoot));
        _sequence->Insert(at, pop);
        _sequence->Insert(at, Engine::Tween::Fade(*part, 1, PopDuration));
    }
}

} // namespace Quadrix
