#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineHandle.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace Quadrix {

class TutorialQuadrixInfoPage;
namespace Windows {
class TutorialHand;
}

struct TutorialControllerParts {
    Engine::Ref<TutorialQuadrixInfoPage> tutorialQuadrixInfoPage;
    Engine::Ref<Windows::TutorialHand> tutorialHand;
    Engine::Ref<Engine::GameObject> tutorialBlockPlane;
    Engine::Ref<Engine::GameObject> tutorStep1Obj;
    Engine::Ref<Engine::Text> tutorStep1Text;
    Engine::Ref<Engine::GameObject> tutorStep2Obj;
    Engine::Ref<Engine::Text> tutorStep2Text;
    Engine::Ref<Engine::GameObject> tutorStep3Obj;
    Engine::Ref<Engine::GameObject> tutorStep4Obj;
    Engine::Ref<Engine::Button> tutorStep4Button;
    std::vector<Engine::Ref<Engine::GameObject>> tutorMessageObjects;
};

// The tutorial overlay of the tutorial window: the info page, the step messages, the pointing
// hand with the plane that lets only its target be tapped, and the hand shown after idleness.
class TutorialController : public Engine::WithParts<Engine::Component, TutorialControllerParts> {
public:
    static constexpr double IdleSeconds = 3;
    // Drawing layer of a target the block plane lets through.
    static constexpr int TargetSortingOrder = 19;

    // The objects the controller drives, bound by its template.
    using WaitTargetGetter = std::function<Engine::RectTransform*()>;

    TutorialController() = default;
    // Runtime state stays with the original.
    TutorialController(const TutorialController& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TutorialController>(*this);
    }
    void BindParts(const Parts& parts) { _parts = parts; }

    void ShowTutorInfoPage(std::function<void()> callback);
    void ShowStep1(const std::string& text, Engine::RectTransform* target);
    void ShowStep2(const std::string& word, Engine::RectTransform* target);
    void ShowStep3(Engine::RectTransform* target);
    void ShowStep4();
    void ShowStep5();
    void ShowHand(Engine::RectTransform* target, bool blockOthers);
    void SetWaitTargetGetter(WaitTargetGetter getter) { _waitTargetGetter = std::move(getter); }

    void LetterClickHandler() { RestartIdleWatcher(); }
    void WordClickHandler() { RestartIdleWatcher(); }
    void HintClickHandler() { RestartIdleWatcher(); }
    void ContinueGameWithNewHeart() { RestartIdleWatcher(); }
    void Finish() {}
    void Dispose() {}

    std::int32_t TutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(std::int32_t step) { _tutorialStep = step; }
    // Does something only in free play (step 5 and on).
    void RestartIdleWatcher();
    Engine::RectTransform* HandTarget() const { return _handTarget.Get(); }

protected:
    void Awake() override;

private:
    Engine::Routine IdleWatcher();
    void CloseInfoPage();
    void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
    void ShowMessageObjects(bool shown);
    void LiftTarget(Engine::RectTransform& target);
    void LowerTarget();

    std::int32_t _tutorialStep = 0;
    // Set once a watcher has been started: later restarts hide the hand it may have shown.
    std::optional<Engine::RoutineHandle> _idleWatcher;
    double _lastInteractionTime = 0;
    bool _finished = false;
    std::function<void()> _startPageClosed;
    // Run-time state from here on; a copy starts without it.
    Engine::Ref<Engine::RectTransform> _handTarget;
    WaitTargetGetter _waitTargetGetter;
    // The drawing layer given to a blocking step's target, and what it had before.
    struct Lifted {
        Engine::Ref<Engine::Canvas> canvas;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    std::optional<Lifted> _lifted;
};

} // namespace Quadrix
