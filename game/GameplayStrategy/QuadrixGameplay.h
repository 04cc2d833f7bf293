#pragma once
#include "engine/Core/Routine.h"
#include "framework/GameplayStrategy/AGameplay.h"
#include "game/GameplayStrategy/IQuadrixFieldView.h"
#include "game/GameplayStrategy/IQuadrixGameWindow.h"
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"
#include "game/GameplayStrategy/IQuadrixLevelComplexityIndicator.h"
#include "game/GameplayStrategy/IQuadrixWordsView.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Engine::Tween {
class Sequence;
}

namespace Quadrix {

using VxCore::GameplayStrategy::ViewRef;

// The rules of the puzzle: selecting first letters and words, highlighting the candidate lines,
// judging taps, filling found words, hints and the end of the level. Views are driven through
// their interfaces; the selection lives in the progress record.
class QuadrixGameplay
    : public VxCore::GameplayStrategy::AGameplay<QuadrixGameType, QuadrixLevelInfo, QuadrixLevelData,
                                                 QuadrixGameplayProgressData> {
public:
    static constexpr double FinalAnimationStart = 0.6;
    static constexpr double FinalAnimationTail = 0.3;

    // Null arguments take the stand-alone behaviour.
    explicit QuadrixGameplay(
        std::shared_ptr<VxCore::GameplayStrategy::IGameplayEnvironment> environment = nullptr,
        std::shared_ptr<IQuadrixGameplayServices> services = nullptr);

    virtual void InitQuadrix(ViewRef<IQuadrixGameWindow> gameWindow, ViewRef<IQuadrixFieldView> fieldView,
                             ViewRef<IQuadrixWordsView> wordsView,
                             ViewRef<IQuadrixLevelComplexityIndicator> levelComplexityIndicator);
    virtual void LetterClickHandler(const LetterDataPtr& letterData, IQuadrixLetterView* letterView);
    virtual void WordClickHandler(const WordDataPtr& wordData, IQuadrixWordView* wordView);
    void PrevLetterClickHandler();
    void NextLetterClickHandler();

    void Reinit() override;
    void HintUseInternal() override;
    void Finish() override;
    void DevWinStep() override;
    void Dispose() override;
    // A word on its way into the grid lands at once (the tap was right); the end-of-level
    // sequence stops, so a finished level stays finished without its win window.
    void SettleBeforeLeaving() override;
    void SendGameStartEvent(bool newGame) override;
    void SendGameFinishEvent() override;
    void SendGameFailedEvent() override;
    void SendHintUsedEvent() override;
    void SendGameExitEvent() override;

    // Taps as the board views deliver them (harness and tests): cell i, row i of the words list.
    void TapCell(std::int32_t index);
    void TapWord(std::size_t row);
    // The random source of hints; seeded so runs can be repeated.
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

protected:
    void SelectLetter(const LetterDataPtr& letterData);
    // Moves the selection to another first letter (none: nothing is selected afterwards).
    void FirstLetterClick(const LetterDataPtr& letterData);
    void SelectNextLetter(int prevIndex);
    void SelectPrevLetter(int prevIndex);
    // Offers the words of the selected first letter and, when asked, selects the first open one.
    void FillWordsView(bool selectFirstOpen = true);
    void UpdateHighlightedLetters();
    void ClearHighlightedLetters(bool exceptCurrent);
    void TryFillWord(const LetterDataPtr& clickedLetterData);
    void CheckFinish();
    void FinalAnimation(std::function<void()> callback, double delay);

    ViewRef<IQuadrixGameWindow> _gameWindow;
    ViewRef<IQuadrixWordsView> _wordsView;
    ViewRef<IQuadrixFieldView> _fieldView;
    ViewRef<IQuadrixLevelComplexityIndicator> _levelComplexityIndicator;

private:
    void FlyWord(const WordDataPtr& word, const std::vector<LetterDataPtr>& cells);
    // With no row to fly from, the same moments pass with nothing moving.
    Engine::Routine KeepFlightTime(WordDataPtr word, std::size_t letters, LetterFlight::Landed landed,
                                   std::function<void()> allLanded);
    void OnWordFilled(const WordDataPtr& word);
    void SelectInitialLetter();
    void ShowWrongLine(const LetterDataPtr& clickedLetterData);
    void OpenWinWindow();
    int PositionInFirstLetters(const LetterDataPtr& letterData) const;
    bool AllWordsOfCellFinished(const QuadrixGameplayProgressLetterData& cell) const;
    template <typename T> const T& PickUniformly(const std::vector<T>& items);

    // A found word whose letters are still flying into the grid; the sequence keeps its time
    // when no row flies it.
    struct Fill {
        WordDataPtr word;
        std::vector<LetterDataPtr> cells;
        std::shared_ptr<Engine::Tween::Sequence> sequence;
    };
    Fill* PendingFill(const WordDataPtr& word);
    void LandLetter(const WordDataPtr& word, const LetterDataPtr& cell);
    void LandFill(const WordDataPtr& word);

    std::shared_ptr<IQuadrixGameplayServices> _services;
    std::vector<Fill> _fills;
    std::shared_ptr<Engine::Tween::Sequence> _endSequence;
    bool _left = false;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace Quadrix
