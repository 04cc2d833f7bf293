/*
 * Runs a tutorial overlay in two modes. In the guided mode a start page gives way to step
 * messages, each hiding the one before, while a hand marks the element to tap and a plane covers
 * the rest. Once _tutorialStep reaches 5, a routine waits for a pause in play and then asks the
 * wait target getter where to point. Both modes go through ShowHand, which undoes the previous
 * target's lift before making a new one.
 */
#include "game/Tutorial/TutorialController.h"

#include "engine/Core/Runtime.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Localization/Texts.h"
#include "game/Tutorial/TutorialHand.h"
#include "game/Tutorial/TutorialQuadrixInfoPage.h"

namespace Quadrix {
namespace {

// The translation of key with its {0} replaced by the argument.
std::string Formatted(const std::string& key, const std::string& argument) {
    namespace Texts = VxCore::Localization::Texts;
    return Texts::Format(Texts::Translate(key), {argument});
}

} // namespace

// The members outside the parts take their initial values, so a clone begins at step 0 with no
// watcher, callbacks or lifted target.
TutorialController::TutorialController(const TutorialController& other) : WithParts(other) {}

void TutorialController::Awake() {
    if (auto* button = _parts.tutorStep4Button.Get()) button->OnClick.Add([this] { ShowStep5(); });
}

void TutorialController::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void TutorialController::ShowMessageObjects(bool shown) {
    for (const auto& object : _parts.tutorMessageObjects)
        SetShown(object, shown);
}

// The page is initialised before it is activated, so its parts are already shrunk and transparent
// when it appears. The callback waits in _startPageClosed until CloseInfoPage runs it.
void TutorialController::ShowTutorInfoPage(std::function<void()> callback) {
    _startPageClosed = std::move(callback);
    if (auto* page = _parts.tutorialQuadrixInfoPage.Get()) {
        page->Init([this] { CloseInfoPage(); });
        page->gameObject().SetActive(true);
    }
    ShowMessageObjects(true);
}

void TutorialController::CloseInfoPage() {
    if (auto* page = _parts.tutorialQuadrixInfoPage.Get()) page->gameObject().SetActive(false);
    // Taken first: the callback may open the page again.
    auto callback = std::move(_startPageClosed);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // close then calls nothing.
    _startPageClosed = nullptr;
    if (callback) callback();
}

void TutorialController::ShowStep1(const std::string& text, Engine::RectTransform* target) {
    ShowHand(target, true);
    if (_parts.tutorStep1Text) _parts.tutorStep1Text->SetText(Formatted("tutor_step1_text", text));
    SetShown(_parts.tutorStep1Obj, true);
    ShowMessageObjects(true);
    _tutorialStep = 1;
}

void TutorialController::ShowStep2(const std::string& word, Engine::RectTransform* target) {
    ShowHand(target, true);
    SetShown(_parts.tutorStep1Obj, false);
    if (_parts.tutorStep2Text) _parts.tutorStep2Text->SetText(Formatted("tutor_step2_text", word));
    SetShown(_parts.tutorStep2Obj, true);
    _tutorialStep = 2;
}

void TutorialController::ShowStep3(Engine::RectTransform* target) {
    ShowHand(target, true);
    SetShown(_parts.tutorStep2Obj, false);
    SetShown(_parts.tutorStep3Obj, true);
    _tutorialStep = 3;
}

void TutorialController::ShowStep4() {
    ShowHand(nullptr, false);
    SetShown(_parts.tutorStep3Obj, false);
    SetShown(_parts.tutorStep4Obj, true);
    // Stores 5 while the step 4 message is still up, because RestartIdleWatcher returns at once
    // for lower values. The idle watch thus begins here and not at the button press.
    _tutorialStep = 5;
    RestartIdleWatcher();
}

void TutorialController::ShowStep5() {
    SetShown(_parts.tutorStep4Obj, false);
    // The guided part is over: its decoration goes with its last message.
    ShowMessageObjects(false);
    _tutorialStep = 5;
    RestartIdleWatcher();
}

void TutorialController::ShowHand(Engine::RectTransform* target, bool blockOthers) {
    if (_idleWatcher) _idleWatcher->Stop();
    // Must precede LiftTarget: lifting the same target twice would save the lifted values as its
    // original ones.
    LowerTarget();
    SetShown(_parts.tutorialBlockPlane, blockOthers);
    if (!target) return;
    _handTarget = target;
    if (auto* hand = _parts.tutorialHand.Get()) {
        hand->SetToObject(target, 0);
        hand->StartAnimation();
    }
    if (blockOthers) LiftTarget(*target);
}

void TutorialController::LiftTarget(Engine::RectTransform& target) {
    Engine::GameObject& object = target.gameObject();
    auto* canvas = object.GetComponent<Engine::Canvas>();
    Lifted lifted;
    if (canvas) {
        lifted.overrideSorting = canvas->OverrideSorting();
        lifted.sortingOrder = canvas->SortingOrder();
    } else {
        // A canvas added here stays on the object. The defaults in Lifted (no override, order 0)
        // are what LowerTarget then gives it.
        canvas = &object.AddComponent<Engine::Canvas>();
    }
    lifted.canvas = canvas;
    // Its own layer above the block plane is also where taps find it first.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(TargetSortingOrder);
    // Keeps the earlier settings for LowerTarget. A canvas that had order 7, for example, is drawn
    // at 19 during the step and returns to 7 afterwards.
    _lifted = lifted;
}

void TutorialController::LowerTarget() {
    if (!_lifted) return;
    if (auto* canvas = _lifted->canvas.Get()) {
        canvas->SetOverrideSorting(_lifted->overrideSorting);
        canvas->SetSortingOrder(_lifted->sortingOrder);
    }
    _lifted.reset();
}

void TutorialController::RestartIdleWatcher() {
    if (_tutorialStep < 5) return;
    if (_idleWatcher) {
        _idleWatcher->Stop();
        if (auto* hand = _parts.tutorialHand.Get()) hand->Hide();
    }
    // Set before the routine starts, since IdleWatcher measures its first wait from this time.
    _lastInteractionTime = Engine::Time::Now();
    _idleWatcher = Engine::StartRoutine(*this, IdleWatcher());
}

Engine::Routine TutorialController::IdleWatcher() {
    // Sleeps until the deadline rather than looking every frame; a tap meanwhile moves it.
    while (Engine::Time::Now() - _lastInteractionTime <= IdleSeconds) {
        // Waits only for the remainder: with the last tap at 10.0 and the clock at 11.2, it rests
        // 1.8 seconds. The loop then checks again, so an early wake does not show the hand too
        // soon.
        const Engine::WaitForSeconds rest{IdleSeconds - (Engine::Time::Now() - _lastInteractionTime)};
        co_await rest;
    }
    // The getter is asked only now, so the target fits the board as it is after the wait. The
    // plane stays off, leaving the whole board open to taps.
    if (!_finished) ShowHand(_waitTargetGetter ? _waitTargetGetter() : nullptr, false);
}

} // namespace Quadrix
