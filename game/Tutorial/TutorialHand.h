#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class RectTransform;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace Quadrix::Windows {

struct TutorialHandParts {
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::CanvasGroup> handCanvasGroup;
};

// The pointing hand of the tutorial. It stays in the tutorial's overlay, drawn above everything,
// and follows the target it points at every frame, so a target that moves, is copied or is
// destroyed never carries the hand with it.
class TutorialHand : public Engine::WithParts<Engine::Component, TutorialHandParts> {
public:
    static constexpr float StartX = 30, StartY = -40;

    TutorialHand() = default;
    // The running animation stays with the original.
    TutorialHand(const TutorialHand& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TutorialHand>(*this);
    }
    // Template wiring: the hand image's rect and its opacity group.
    void SetParts(Engine::RectTransform& hand, Engine::CanvasGroup& handCanvasGroup);

    // Points at the target's centre; xCorrection is not used.
    void SetToObject(Engine::RectTransform* target, float xCorrection = 0);
    void StartAnimation();
    void StopAnimation();
    void Hide();

    Engine::RectTransform* Target() const { return _target.Get(); }
    bool Shown() const;

protected:
    void Update() override;

private:
    void FollowTarget();
    void StartPressing();

    // What the hand follows, chosen at run time; not copied.
    Engine::Ref<Engine::RectTransform> _target;
    std::shared_ptr<Engine::Tween::Sequence> _moveSequence;
};

} // namespace Quadrix::Windows
