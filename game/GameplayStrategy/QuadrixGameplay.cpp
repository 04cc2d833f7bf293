/*
 * Runs a level in which words are found along straight lines from a selected first-letter cell.
 * Selecting a letter offers its words, and selecting a word lights the lines it could lie on; a
 * tap on a lit cell then flies the word in or costs a heart. A completed flight goes through
 * LandFill and OnWordFilled to CheckFinish, which closes words and first letters, moves the
 * selection on and starts the ending. All steps share the progress record, which must exist before
 * InitQuadrix, while the views may be absent.
 */
#include "game/GameplayStrategy/QuadrixGameplay.h"

#include "framework/Ads/InterstitialPlacement.h"

#include "engine/Tween/Sequence.h"
#include "game/GameplayStrategy/DefaultQuadrixGameplayServices.h"

#include <algorithm>
#include <array>

namespace Quadrix {
namespace {

// The eight neighbour steps in their fixed order, as (row, column) offsets.
struct Direction {
    int row, column;
};
constexpr std::array<Direction, 8> Directions{{
    {0, -1},  // left
    {-1, -1}, // up-left
    {-1, 0},  // up
    {-1, 1},  // up-right
    {0, 1},   // right
    {1, 1},   // down-right
    {1, 0},   // down
    {1, -1},  // down-left
}};

bool Contains(const std::vector<std::int32_t>& cells, std::int32_t index) {
    return std::find(cells.begin(), cells.end(), index) != cells.end();
}

} // namespace

// Null services fall back to the logging default, so later calls use _services without a null
// check.
QuadrixGameplay::QuadrixGameplay(std::shared_ptr<VxCore::GameplayStrategy::IGameplayEnvironment> environment,
                                 std::shared_ptr<IQuadrixGameplayServices> services)
    : AGameplay(std::move(environment)),
      _services(services ? std::move(services) : std::make_shared<DefaultQuadrixGameplayServices>()) {}

// Views are stored and bound first, because the selection below already writes to the words view.
// CheckFinish follows the selection to close whatever a continued level has already used up; it
// may move the selection on or even finish the level, and the last FillWordsView shows the
// outcome.
void QuadrixGameplay::InitQuadrix(ViewRef<IQuadrixGameWindow> gameWindow,
                                  ViewRef<IQuadrixFieldView> fieldView, ViewRef<IQuadrixWordsView> wordsView,
                                  ViewRef<IQuadrixLevelComplexityIndicator> levelComplexityIndicator) {
    _gameWindow = gameWindow;
    _fieldView = fieldView;
    _wordsView = wordsView;
    _levelComplexityIndicator = levelComplexityIndicator;
    auto& progress = *_gameplayProgressData;
    if (auto* field = _fieldView.Get()) {
        field->StartInit(progress.Letters, _levelInfo.FieldSize, false,
                         Guarded([this](const LetterDataPtr& letter, IQuadrixLetterView* view) {
                             LetterClickHandler(letter, view);
                         }));
    }
    if (auto* words = _wordsView.Get()) {
        words->Init(Guarded([this](const WordDataPtr& word, IQuadrixWordView* view) {
                        WordClickHandler(word, view);
                    }),
                    Guarded([this] { PrevLetterClickHandler(); }),
                    Guarded([this] { NextLetterClickHandler(); }));
    }
    if (auto* indicator = _levelComplexityIndicator.Get()) indicator->Init(_levelInfo.Complexity);
    SelectInitialLetter();
    CheckFinish();
    FillWordsView();
}

// Cells are numbered row by row, so an index below n lies in the top row. In a grid of size 5 with
// first letters at 1, 2 and 4, the distances to the nearer side are 1, 2 and 0, and cell 4 is
// selected.
void QuadrixGameplay::SelectInitialLetter() {
    const auto& progress = *_gameplayProgressData;
    const std::int32_t n = _levelInfo.FieldSize;
    std::vector<LetterDataPtr> topRow;
    for (const auto& letter : progress.FirstLetters)
        if (letter->Index < n) topRow.push_back(letter);
    // Nearest to a side edge first; ties keep index order.
    std::stable_sort(topRow.begin(), topRow.end(), [n](const LetterDataPtr& a, const LetterDataPtr& b) {
        return std::min(a->Index, n - 1 - a->Index) < std::min(b->Index, n - 1 - b->Index);
    });
    // A top-row letter is taken even if its words are all found; the CheckFinish that follows in
    // InitQuadrix closes it again and moves on. With no first letter in the top row, -1 starts the
    // search at the first entry.
    if (!topRow.empty())
        SelectLetter(topRow.front());
    else
        SelectNextLetter(-1);
}

// A null letter only empties the selection.
void QuadrixGameplay::SelectLetter(const LetterDataPtr& letterData) {
    auto& progress = *_gameplayProgressData;
    progress.CurrentLetterData = letterData;
    if (!letterData) return;
    letterData->SetState(LetterState::FirstLetterSelected);
    letterData->SetHighlightingStyle(letterData->FirstLetterStyle);
    // The selected letter takes slot 0 and the cells of the lit lines follow it; ShowWrongLine
    // counts on this order. It must be in place before FillWordsView, which may select a word and
    // append its lines.
    progress.HighlightedLetters.insert(progress.HighlightedLetters.begin(), letterData);
    FillWordsView();
}

// Undoes the old selection in full before making the new one. The old letter goes back to
// FirstLetter whatever its state, so a caller that has just closed a letter must empty
// CurrentLetterData first, as CheckFinish does.
void QuadrixGameplay::FirstLetterClick(const LetterDataPtr& letterData) {
    auto& progress = *_gameplayProgressData;
    if (progress.CurrentLetterData) {
        progress.CurrentLetterData->SetState(LetterState::FirstLetter);
        progress.CurrentWordsData.clear();
        if (progress.CurrentWordData) {
            progress.CurrentWordData->SetState(WordState::Normal);
            progress.CurrentWordData = nullptr;
        }
        if (auto* words = _wordsView.Get()) words->Clear();
        ClearHighlightedLetters(false);
    }
    SelectLetter(letterData);
}

// Gives -1 for a null or unlisted letter, which makes the next search start at the first entry and
// the previous search at the last.
int QuadrixGameplay::PositionInFirstLetters(const LetterDataPtr& letterData) const {
    const auto& first = _gameplayProgressData->FirstLetters;
    const auto it = std::find(first.begin(), first.end(), letterData);
    return it == first.end() ? -1 : static_cast<int>(it - first.begin());
}

void QuadrixGameplay::NextLetterClickHandler() {
    SelectNextLetter(PositionInFirstLetters(_gameplayProgressData->CurrentLetterData));
}

void QuadrixGameplay::PrevLetterClickHandler() {
    SelectPrevLetter(PositionInFirstLetters(_gameplayProgressData->CurrentLetterData));
}

// Wraps round without trying prevIndex itself: with four letters and prevIndex 2 it tries 3, 0, 1.
// If no other letter is open, the selection stays as it was.
void QuadrixGameplay::SelectNextLetter(int prevIndex) {
    const auto& first = _gameplayProgressData->FirstLetters;
    const int count = static_cast<int>(first.size());
    const auto open = [&](int i) { return first[i]->State() != LetterState::FirstLetterFinished; };
    for (int i = prevIndex + 1; i < count; ++i)
        if (open(i)) return FirstLetterClick(first[i]);
    for (int i = 0; i < prevIndex && i < count; ++i)
        if (open(i)) return FirstLetterClick(first[i]);
}

// The mirror of SelectNextLetter: with four letters and prevIndex 1 it tries 0, 3, 2, and with -1
// it tries 3 down to 0.
void QuadrixGameplay::SelectPrevLetter(int prevIndex) {
    const auto& first = _gameplayProgressData->FirstLetters;
    const int count = static_cast<int>(first.size());
    const auto open = [&](int i) { return first[i]->State() != LetterState::FirstLetterFinished; };
    for (int i = std::min(prevIndex, count) - 1; i >= 0; --i)
        if (open(i)) return FirstLetterClick(first[i]);
    for (int i = count - 1; i > prevIndex; --i)
        if (open(i)) return FirstLetterClick(first[i]);
}

// Rebuilds the offered list from the words whose first cell is the selected letter, found ones
// included, and hands it to the view even when empty. Every word needs at least one index, since
// front() is read unchecked.
void QuadrixGameplay::FillWordsView(bool selectFirstOpen) {
    auto& progress = *_gameplayProgressData;
    progress.CurrentWordsData.clear();
    if (const auto& letter = progress.CurrentLetterData) {
        for (const auto& word : progress.Words) {
            if (word->Indices.front() != letter->Index) continue;
            word->FirstLetterStyle = letter->FirstLetterStyle;
            progress.CurrentWordsData.push_back(word);
        }
    }
    if (auto* words = _wordsView.Get()) words->SetWords(progress.CurrentWordsData);
    if (!selectFirstOpen) return;
    // The click works on a copy, so its word stays valid even if the offered list is rebuilt
    // meanwhile.
    const auto offered = progress.CurrentWordsData;
    for (const auto& word : offered) {
        if (word->State() == WordState::Finished) continue;
        WordClickHandler(word, nullptr);
        break;
    }
}

// Only a Normal word can be picked, so a tap on the selected or a found word changes nothing. The
// previous word returns to Normal only if it is still Selected, which keeps a found word Finished.
void QuadrixGameplay::WordClickHandler(const WordDataPtr& wordData, IQuadrixWordView*) {
    if (!wordData || wordData->State() != WordState::Normal) return;
    auto& progress = *_gameplayProgressData;
    if (progress.CurrentWordData) {
        if (progress.CurrentWordData->State() == WordState::Selected)
            progress.CurrentWordData->SetState(WordState::Normal);
        ClearHighlightedLetters(true);
    }
    progress.CurrentWordData = wordData;
    wordData->SetState(WordState::Selected);
    UpdateHighlightedLetters();
}

// Lights, in each direction, the cells the word would cover. From cell 12 in a grid of size 5 (row
// 2, column 2) a word of 3 fits all eight ways, up-left being 12, 6, 0; a word of 4 fits none, as
// 2 - 3 and 2 + 3 both leave the grid. Checking the row and column of the end cell matters because
// a bare index would run on into the neighbouring row.
void QuadrixGameplay::UpdateHighlightedLetters() {
    auto& progress = *_gameplayProgressData;
    if (!progress.CurrentLetterData || !progress.CurrentWordData) return;
    const std::int32_t a = progress.CurrentLetterData->Index;
    const std::int32_t n = _levelInfo.FieldSize;
    const auto length = static_cast<std::int32_t>(progress.CurrentWordData->Length());
    const std::int32_t row = a / n, column = a % n;
    const auto* style = progress.CurrentLetterData->FirstLetterStyle;
    for (const auto& d : Directions) {
        // The whole line must stay inside the grid.
        const std::int32_t lastRow = row + d.row * (length - 1),
                           lastColumn = column + d.column * (length - 1);
        if (lastRow < 0 || lastRow >= n || lastColumn < 0 || lastColumn >= n) continue;
        // Starts at 1 because the first cell is already in slot 0. Each line thus adds exactly
        // length - 1 cells in a row, the block size ShowWrongLine divides by.
        for (std::int32_t j = 1; j < length; ++j) {
            const auto index = static_cast<std::size_t>(a + j * (d.row * n + d.column));
            if (index >= progress.Letters.size()) break;
            const auto& cell = progress.Letters[index];
            cell->SetHighlightingStyle(style);
            progress.HighlightedLetters.push_back(cell);
        }
    }
}

// With exceptCurrent the selected letter keeps its style and is put back as the only entry, so
// slot 0 is right for the next lines.
void QuadrixGameplay::ClearHighlightedLetters(bool exceptCurrent) {
    auto& progress = *_gameplayProgressData;
    const auto& current = progress.CurrentLetterData;
    for (const auto& cell : progress.HighlightedLetters)
        if (!(exceptCurrent && cell == current)) cell->SetHighlightingStyle(nullptr);
    progress.HighlightedLetters.clear();
    if (exceptCurrent && current) progress.HighlightedLetters.push_back(current);
}

void QuadrixGameplay::LetterClickHandler(const LetterDataPtr& letterData, IQuadrixLetterView*) {
    if (!letterData) return;
    switch (letterData->State()) {
    case LetterState::FirstLetterSelected:
        return;
    case LetterState::FirstLetter:
        return FirstLetterClick(letterData);
    // Finished cells are accepted too, since the open word may cross a found one or contain a
    // hinted letter. A tap on an unlit cell costs nothing.
    default:
        if (letterData->Highlighted()) TryFillWord(letterData);
    }
}

// Any cell of the word answers for its whole line, so the player need not tap its end. The word
// must also start at the selected letter.
void QuadrixGameplay::TryFillWord(const LetterDataPtr& clickedLetterData) {
    auto& progress = *_gameplayProgressData;
    const auto word = progress.CurrentWordData;
    if (!word || !progress.CurrentLetterData) return;
    const bool right = progress.CurrentLetterData->Index == word->Indices.front() &&
                       Contains(word->Indices, clickedLetterData->Index);
    if (!right) return ShowWrongLine(clickedLetterData);
    // The line stays lit while its letters fly: another tap on it must not fly the word twice.
    if (PendingFill(word)) return;
    // Lines from one cell share only that cell, so the filter keeps just the word's own line, in
    // order from the first letter. For a word on 12, 13, 14 it gives exactly those, and letter i
    // flies to cells[i].
    std::vector<LetterDataPtr> cells;
    for (const auto& cell : progress.HighlightedLetters)
        if (Contains(word->Indices, cell->Index)) cells.push_back(cell);
    // Recorded before the flight starts, because the landing callbacks look the word up in _fills
    // and do nothing without an entry.
    _fills.push_back({word, cells, nullptr});
    FlyWord(word, cells);
}

// Needs a current word, which TryFillWord has checked. The heart is spent even when no field view
// is there to flash.
void QuadrixGameplay::ShowWrongLine(const LetterDataPtr& clickedLetterData) {
    // The line is taken before the heart is spent: running out of hearts may replace the record.
    const auto highlighted = _gameplayProgressData->HighlightedLetters;
    const auto length = static_cast<int>(_gameplayProgressData->CurrentWordData->Length());
    SpendHeart();
    auto* field = _fieldView.Get();
    if (!field || highlighted.empty()) return;
    std::vector<LetterDataPtr> flashed{highlighted.front()};
    const int d = length - 1;
    const auto it = std::find(highlighted.begin(), highlighted.end(), clickedLetterData);
    const int g = static_cast<int>(it - highlighted.begin());
    if (d >= 1 && it != highlighted.end() && g >= 1) {
        // Slot 0 is the first letter and each line fills d slots after it. For a word of 4, d is
        // 3; a tap on slot 5 gives 5 - 4 % 3 = 4, so slots 4 to 6 flash along with slot 0.
        const int start = g - (g - 1) % d;
        for (int k = start; k < start + d && k < static_cast<int>(highlighted.size()); ++k)
            flashed.push_back(highlighted[k]);
    }
    for (const auto& cell : flashed)
        if (auto* view = field->GetLetterView(*cell)) view->ShowError();
}

// Ends in LandFill whether or not a row is there to animate. A cell without a view is passed as
// null, so positions still match the letters.
void QuadrixGameplay::FlyWord(const WordDataPtr& word, const std::vector<LetterDataPtr>& cells) {
    auto landed = Guarded([this, word, cells](std::size_t i) { LandLetter(word, cells[i]); });
    auto allLanded = Guarded([this, word] { LandFill(word); });
    if (IQuadrixWordView* row = _wordsView ? _wordsView->GetWordView(*word) : nullptr) {
        auto* field = _fieldView.Get();
        std::vector<IQuadrixLetterView*> cellViews;
        for (const auto& cell : cells)
            cellViews.push_back(field ? field->GetLetterView(*cell) : nullptr);
        return row->FlyLetters(cellViews, std::move(landed), std::move(allLanded));
    }
    // With no row, a routine keeps the flight's timing, so cells change state at the same moments
    // as on screen.
    Engine::StartRoutine(*this, KeepFlightTime(word, cells.size(), std::move(landed), std::move(allLanded)));
}

// Parameters are taken by value because the routine outlives the call that starts it. The fill is
// looked up only after the wait, as _fills may have changed by then.
Engine::Routine QuadrixGameplay::KeepFlightTime(WordDataPtr word, std::size_t letters,
                                                LetterFlight::Landed landed,
                                                std::function<void()> allLanded) {
    // A row waits this frame for its letters to line up.
    co_await Engine::NextFrame{};
    Fill* fill = PendingFill(word);
    // Landed meanwhile, when the player left the level.
    if (!fill) co_return;
    // Kept in the fill so that LandFill can stop the remaining callbacks if the word is settled
    // early.
    fill->sequence = LetterFlight::Schedule(letters, std::move(landed), std::move(allLanded));
    fill->sequence->SetOwner(*this);
}

// Null once the word has landed. The pointer leads into _fills and is valid only until an entry is
// added or removed.
QuadrixGameplay::Fill* QuadrixGameplay::PendingFill(const WordDataPtr& word) {
    const auto it = std::find_if(_fills.begin(), _fills.end(), [&](const Fill& f) { return f.word == word; });
    return it == _fills.end() ? nullptr : &*it;
}

// Only a Normal cell turns Finished; a first-letter cell in the word keeps its own state.
void QuadrixGameplay::LandLetter(const WordDataPtr& word, const LetterDataPtr& cell) {
    // A word settled at once (the player left) takes no late landings.
    if (PendingFill(word) && cell->State() == LetterState::Normal) cell->SetState(LetterState::Finished);
}

// Completes a flight at its end or early, opening the cells that have not landed yet. A second
// call for the same word finds no entry and does nothing.
void QuadrixGameplay::LandFill(const WordDataPtr& word) {
    Fill* pending = PendingFill(word);
    if (!pending) return;
    // Moved out and erased before OnWordFilled runs, so the rules no longer see this word as in
    // flight.
    const Fill fill = std::move(*pending);
    _fills.erase(_fills.begin() + (pending - _fills.data()));
    if (fill.sequence) fill.sequence->Kill();
    for (const auto& cell : fill.cells)
        if (cell->State() == LetterState::Normal) cell->SetState(LetterState::Finished);
    // Uses fill.word because the parameter may refer to the entry just erased, as it does when
    // SettleBeforeLeaving calls.
    OnWordFilled(fill.word);
}

// _left is set first, so that if the last fill completes the level, Finish skips the animation and
// win window. Each LandFill removes its entry, which ends the loop. Killing the end sequence stops
// an ending already under way.
void QuadrixGameplay::SettleBeforeLeaving() {
    _left = true;
    while (!_fills.empty())
        LandFill(_fills.front().word);
    if (_endSequence) _endSequence->Kill();
    _endSequence.reset();
}

void QuadrixGameplay::OnWordFilled(const WordDataPtr& word) {
    auto& progress = *_gameplayProgressData;
    word->SetState(WordState::Finished);
    // The player may have picked another word during the flight; that word keeps its selection and
    // its lit lines.
    if (progress.CurrentWordData == word) {
        ClearHighlightedLetters(true);
        progress.CurrentWordData = nullptr;
    }
    CheckFinish();
}

// Also true for a cell at which no word starts.
bool QuadrixGameplay::AllWordsOfCellFinished(const QuadrixGameplayProgressLetterData& cell) const {
    for (const auto& word : _gameplayProgressData->Words)
        if (word->Indices.front() == cell.Index && word->State() != WordState::Finished) return false;
    return true;
}

// Works upwards, as each stage reads the one before: words, first letters, selection, level.
void QuadrixGameplay::CheckFinish() {
    auto& progress = *_gameplayProgressData;
    for (const auto& word : progress.Words) {
        if (word->State() == WordState::Finished) continue;
        // A word counts as found once none of its cells is Normal, however they were opened. With
        // 12 selected, 13 Finished and 14 Normal it stays open; a hint on 14 closes it.
        const bool used = std::all_of(word->Indices.begin(), word->Indices.end(), [&](std::int32_t i) {
            return progress.Letters[i]->State() != LetterState::Normal;
        });
        if (used) word->SetState(WordState::Finished);
    }
    for (const auto& cell : progress.FirstLetters) {
        const LetterState state = cell->State();
        if ((state == LetterState::FirstLetter || state == LetterState::FirstLetterSelected) &&
            AllWordsOfCellFinished(*cell))
            cell->SetState(LetterState::FirstLetterFinished);
    }
    if (progress.CurrentLetterData &&
        progress.CurrentLetterData->State() == LetterState::FirstLetterFinished) {
        progress.CurrentWordData = nullptr;
        progress.CurrentWordsData.clear();
        if (auto* words = _wordsView.Get()) words->Clear();
        const int p = PositionInFirstLetters(progress.CurrentLetterData);
        // Emptied after its position is read and before the next letter is selected; otherwise
        // FirstLetterClick would turn the finished letter back into an open one.
        progress.CurrentLetterData = nullptr;
        ClearHighlightedLetters(false);
        SelectNextLetter(p);
    } else if (std::any_of(progress.CurrentWordsData.begin(), progress.CurrentWordsData.end(),
                           [](const WordDataPtr& w) { return w->State() == WordState::Finished; })) {
        FillWordsView();
        const auto& offered = progress.CurrentWordsData;
        // A current word that does not start at the selected letter is dropped with its lit lines.
        if (progress.CurrentWordData &&
            std::find(offered.begin(), offered.end(), progress.CurrentWordData) == offered.end()) {
            ClearHighlightedLetters(true);
            progress.CurrentWordData = nullptr;
        }
    }
    const bool allFound = std::all_of(progress.Words.begin(), progress.Words.end(),
                                      [](const WordDataPtr& w) { return w->State() == WordState::Finished; });
    // Finishing twice would advance the level index twice.
    if (allFound && !progress.Finished) Finish();
}

// The list must not be empty, since size() - 1 would wrap round. The result refers into the list
// and must not outlive it.
template <typename T> const T& QuadrixGameplay::PickUniformly(const std::vector<T>& items) {
    std::uniform_int_distribution<std::size_t> pick(0, items.size() - 1);
    return items[pick(_random)];
}

// Opens one random hidden cell of one word. The letter is the selected one or else a random open
// one; the word is the current one if it starts there, otherwise the longest unfinished. Of
// lengths 4, 6 and 6 the first 6 wins, because only a strictly longer word replaces the choice.
void QuadrixGameplay::HintUseInternal() {
    auto& progress = *_gameplayProgressData;
    LetterDataPtr letter = progress.CurrentLetterData;
    if (!letter) {
        std::vector<LetterDataPtr> open;
        for (const auto& cell : progress.Letters)
            if (cell->State() == LetterState::FirstLetter) open.push_back(cell);
        if (open.empty()) return;
        letter = PickUniformly(open);
    }
    WordDataPtr word = progress.CurrentWordData;
    if (!word || word->Indices.front() != letter->Index) {
        word = nullptr;
        for (const auto& candidate : progress.Words) {
            if (candidate->Indices.front() != letter->Index || candidate->State() == WordState::Finished)
                continue;
            if (!word || candidate->Length() > word->Length()) word = candidate;
        }
    }
    if (!word) return;
    std::vector<LetterDataPtr> hidden;
    for (std::int32_t i : word->Indices)
        if (progress.Letters[i]->State() == LetterState::Normal) hidden.push_back(progress.Letters[i]);
    if (!hidden.empty()) PickUniformly(hidden)->SetState(LetterState::Finished);
    CheckFinish();
}

// The base call comes before the leaving check, so its part of finishing is done even when the
// player has left.
void QuadrixGameplay::Finish() {
    AGameplay::Finish();
    // Finished while leaving: saved as finished, and the player stays where they went.
    if (_left) return;
    FinalAnimation(Guarded([this] { OpenWinWindow(); }), 0);
}

// Runs the callback FinalAnimationTail after the latest of the delay, FinalAnimationStart and the
// end of the field's animation, so it still comes when there is no field view. The sequence is
// kept in _endSequence for SettleBeforeLeaving to kill.
void QuadrixGameplay::FinalAnimation(std::function<void()> callback, double delay) {
    auto sequence = Engine::Tween::Sequence::Create();
    _endSequence = sequence;
    sequence->SetOwner(*this);
    sequence->AppendInterval(delay);
    if (auto* field = _fieldView.Get()) field->DoFinalAnimation(*sequence, FinalAnimationStart);
    const double end = std::max({delay, FinalAnimationStart, sequence->Duration()}) + FinalAnimationTail;
    sequence->InsertCallback(end, std::move(callback));
}

// The grid is copied before the interstitial is requested, and the callback holds a handle to it.
// If the win window takes the copy over, the handles left here no longer destroy it.
void QuadrixGameplay::OpenWinWindow() {
    const GridCopy gameField = _fieldView ? _fieldView->GetFieldCopy() : GridCopy{};
    _environment->ShowInterstitialIfAllowed(
        VxCore::Ads::PlacementName(VxCore::Ads::InterstitialPlacement::game_end), Guarded([this, gameField] {
            // Left while the interstitial played: the copy goes with this callback.
            if (_left) return;
            _services->ShowWinWindow(gameField, _gameplayProgressData, Guarded([this] {
                                         if (auto* window = _gameWindow.Get()) window->HiddenByWinWindow();
                                     }));
        }));
}

// Answers the current word through TryFillWord, so flight, landing and finish run as for a tap.
// The selected first letter matches neither state and is passed over.
void QuadrixGameplay::DevWinStep() {
    AGameplay::DevWinStep();
    const auto& word = _gameplayProgressData->CurrentWordData;
    if (!word) return;
    for (std::int32_t i : word->Indices) {
        const auto& cell = _gameplayProgressData->Letters[i];
        if (cell->State() == LetterState::Normal || cell->State() == LetterState::Finished)
            return TryFillWord(cell);
    }
}

// The base goes first because InitQuadrix selects and fills from the progress record; the views
// already bound are used again.
void QuadrixGameplay::Reinit() {
    AGameplay::Reinit();
    InitQuadrix(_gameWindow, _fieldView, _wordsView, _levelComplexityIndicator);
}

void QuadrixGameplay::Dispose() {
    AGameplay::Dispose();
    if (auto* words = _wordsView.Get()) words->Clear();
}

// The attempt number is read from the current record at the moment of sending, here and in the
// finish, failed and exit events.
void QuadrixGameplay::SendGameStartEvent(bool newGame) {
    _services->SendGameStart(_gameplayProgressData->AttemptsCount, newGame);
}

void QuadrixGameplay::SendGameFinishEvent() {
    _services->SendGameFinish(_gameplayProgressData->AttemptsCount);
}

void QuadrixGameplay::SendGameFailedEvent() {
    _services->SendGameFailed(_gameplayProgressData->AttemptsCount);
}

void QuadrixGameplay::SendHintUsedEvent() { _services->SendHintUsed(); }

void QuadrixGameplay::SendGameExitEvent() { _services->SendGameExit(_gameplayProgressData->AttemptsCount); }

// Enters the same path as a tap on the grid, with or without a field view; an index outside the
// grid is ignored. The cell is held by its own pointer, since a wrong tap may replace the record.
void QuadrixGameplay::TapCell(std::int32_t index) {
    const auto& letters = _gameplayProgressData->Letters;
    if (index < 0 || static_cast<std::size_t>(index) >= letters.size()) return;
    const auto letter = letters[index];
    LetterClickHandler(letter, _fieldView ? _fieldView->GetLetterView(*letter) : nullptr);
}

// The row counts within the words offered now, found ones included; a row past the end is ignored.
void QuadrixGameplay::TapWord(std::size_t row) {
    const auto& offered = _gameplayProgressData->CurrentWordsData;
    if (row >= offered.size()) return;
    const auto word = offered[row];
    WordClickHandler(word, _wordsView ? _wordsView->GetWordView(*word) : nullptr);
}

} // namespace Quadrix
