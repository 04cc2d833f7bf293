/*
 * Adds tutorial guidance to the ordinary game rules. Each overridden handler lets the base class
 * act first, then reads the resulting selection and moves the controller on: a letter click leads
 * from step 1 to 2, a word click from 2 to 3, and the next letter click to step 4. Outside the
 * guided start, the same handlers just restart the idle wait. The controller may be absent, in
 * which case the base rules run alone.
 */
#include "game/Tutorial/TutorialQuadrixGameplay.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/RectTransform.h"
#include "game/GameplayStrategy/TextCase.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Windows/WinWindow/IGameFlow.h"

#include <algorithm>

namespace Quadrix {
namespace {

// The views are known by interface, so a dynamic cast finds the component behind them. A null
// view, or one that is no component, gives null.
template <typename View> Engine::RectTransform* RectOfView(View* view) {
    auto* component = dynamic_cast<Engine::Component*>(view);
    return component ? &component->transform() : nullptr;
}

} // namespace

void TutorialQuadrixGameplay::InitTutorQuadrix(TutorialController* tutorialController) {
    _tutorialController = tutorialController;
}

// A single finished word ends the guided start for good in that progress, even on level index 0.
// An empty word list counts as none found.
bool TutorialQuadrixGameplay::GuidedStart() const {
    const auto& words = _gameplayProgressData->Words;
    const bool noneFound = std::none_of(
        words.begin(), words.end(), [](const WordDataPtr& w) { return w->State() == WordState::Finished; });
    return noneFound && IGameFlow::Current().GetCurrentLangLevelIndex() == 0;
}

void TutorialQuadrixGameplay::InitQuadrix(
    ViewRef<IQuadrixGameWindow> gameWindow, ViewRef<IQuadrixFieldView> fieldView,
    ViewRef<IQuadrixWordsView> wordsView,
    ViewRef<IQuadrixLevelComplexityIndicator> levelComplexityIndicator) {
    QuadrixGameplay::InitQuadrix(gameWindow, fieldView, wordsView, levelComplexityIndicator);
    if (!GuidedStart()) return;
    // The player starts from an empty board and is led to the first letter.
    FirstLetterClick(nullptr);
    FillWordsView(false);
}

void TutorialQuadrixGameplay::StartTutorial() {
    auto* controller = _tutorialController.Get();
    if (!controller) return;
    // Registered before the branch below, since both the guided path and free play end in the idle
    // watch. The life token keeps a late call from reaching a destroyed gameplay.
    controller->SetWaitTargetGetter([this, life = Life()]() -> Engine::RectTransform* {
        return life.expired() ? nullptr : GetWaitTarget();
    });
    if (GuidedStart() && !_gameplayProgressData->FirstLetters.empty()) {
        controller->ShowTutorInfoPage(Guarded([this] { PointAtFirstLetter(); }));
        return;
    }
    // Free play from the outset: below step 5 the restart on the next line would do nothing.
    controller->SetTutorialStep(5);
    controller->RestartIdleWatcher();
}

void TutorialQuadrixGameplay::PointAtFirstLetter() {
    auto* controller = _tutorialController.Get();
    if (!controller || _gameplayProgressData->FirstLetters.empty()) return;
    const auto& first = _gameplayProgressData->FirstLetters.front();
    // The letter is a single code point and becomes UTF-8 for the message, so it may take several
    // bytes.
    controller->ShowStep1(EncodeUtf8(std::u32string(1, first->Letter)), CellView(first->Index));
}

void TutorialQuadrixGameplay::Reinit() {
    QuadrixGameplay::Reinit();
    // The board of the guided level starts empty again: without the steps nothing would lead on.
    if (GuidedStart()) PointAtFirstLetter();
}

void TutorialQuadrixGameplay::LetterClickHandler(const LetterDataPtr& letterData,
                                                 IQuadrixLetterView* letterView) {
    QuadrixGameplay::LetterClickHandler(letterData, letterView);
    auto* controller = _tutorialController.Get();
    if (!controller) return;
    // Restarts the idle wait in free play and does nothing during steps 1 to 3.
    controller->LetterClickHandler();
    if (controller->TutorialStep() == 1)
        OfferWordsOfStep2();
    else if (controller->TutorialStep() == 3)
        controller->ShowStep4();
}

// Chooses among the words that begin at the clicked letter's cell and offers one in step 2. If no
// letter is selected or no word begins there, the step stays at 1 and the next letter click tries
// again.
void TutorialQuadrixGameplay::OfferWordsOfStep2() {
    auto& progress = *_gameplayProgressData;
    const auto& letter = progress.CurrentLetterData;
    if (!letter) return;
    WordDataPtr last;
    for (const auto& word : progress.Words)
        if (word->Indices.front() == letter->Index && (!last || word->Word > last->Word)) last = word;
    if (!last) return;
    auto* controller = _tutorialController.Get();
    controller->ShowStep2(last->Word, RowView(last));
    // The player picks the word: nothing stays selected for them.
    if (progress.CurrentWordData) {
        // Only a Selected word goes back to Normal; a word in another state, such as Finished,
        // keeps it.
        if (progress.CurrentWordData->State() == WordState::Selected)
            progress.CurrentWordData->SetState(WordState::Normal);
        ClearHighlightedLetters(true);
        progress.CurrentWordData = nullptr;
    }
    FillWordsView(false);
}

void TutorialQuadrixGameplay::WordClickHandler(const WordDataPtr& wordData, IQuadrixWordView* wordView) {
    QuadrixGameplay::WordClickHandler(wordData, wordView);
    auto* controller = _tutorialController.Get();
    if (!controller) return;
    controller->WordClickHandler();
    const auto& word = _gameplayProgressData->CurrentWordData;
    // Points at the word's second cell: for indices 4, 5, 6 that is cell 5. The length check keeps
    // a one-letter word from being read past its end.
    if (controller->TutorialStep() == 2 && word && word->Length() > 1)
        controller->ShowStep3(CellView(word->Indices[1]));
}

void TutorialQuadrixGameplay::HintUseInternal() {
    QuadrixGameplay::HintUseInternal();
    if (auto* controller = _tutorialController.Get()) controller->HintClickHandler();
}

void TutorialQuadrixGameplay::ContinueGameWithNewHeart() {
    QuadrixGameplay::ContinueGameWithNewHeart();
    if (auto* controller = _tutorialController.Get()) controller->ContinueGameWithNewHeart();
}

Engine::RectTransform* TutorialQuadrixGameplay::GetWaitTarget() {
    const auto& progress = *_gameplayProgressData;
    const auto& word = progress.CurrentWordData;
    // Without hearts or a selected word there is nothing to suggest, and null makes the idle watch
    // point nowhere.
    if (progress.Hearts <= 0 || !word) return nullptr;
    // Goes through the cells in the word's own order, so the earliest one that qualifies wins. If
    // none does, the result is null.
    for (std::int32_t index : word->Indices) {
        const LetterState state = progress.Letters[index]->State();
        if (state == LetterState::Normal || state == LetterState::Finished) return CellView(index);
    }
    return nullptr;
}

Engine::RectTransform* TutorialQuadrixGameplay::CellView(std::int32_t index) const {
    auto* field = _fieldView.Get();
    const auto& letters = _gameplayProgressData->Letters;
    // The negative test comes before the cast to an unsigned type. With 25 letters, indices 0 to
    // 24 pass.
    if (!field || index < 0 || static_cast<std::size_t>(index) >= letters.size()) return nullptr;
    return RectOfView(field->GetLetterView(*letters[index]));
}

Engine::RectTransform* TutorialQuadrixGameplay::RowView(const WordDataPtr& word) const {
    auto* words = _wordsView.Get();
    return words && word ? RectOfView(words->GetWordView(*word)) : nullptr;
}

} // namespace Quadrix
