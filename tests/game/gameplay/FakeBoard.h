/*
 * Implements the board's views, window and services as plain records, so that the game rules can
 * run and be checked without drawing. Calls are counted or stored in public fields, and the
 * handlers passed in are kept for a test to call as a click would. Word flights are the one part
 * that takes time: a row starts a routine that writes its progress to a Flight, which the words
 * view also holds.
 */
#pragma once
#include "engine/Core/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/GameplayStrategy/IQuadrixFieldView.h"
#include "game/GameplayStrategy/IQuadrixGameWindow.h"
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"
#include "game/GameplayStrategy/IQuadrixLevelComplexityIndicator.h"
#include "game/GameplayStrategy/IQuadrixWordsView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quadrix::Testing {

// Board views without pixels, recording what the rules ask of them.
class FakeLetterView : public IQuadrixLetterView {
public:
    explicit FakeLetterView(int index) : Index(index) {}
    int Index;
    int Errors = 0;
    void ShowError() override { ++Errors; }
};

class FakeFieldView : public Engine::Object, public IQuadrixFieldView {
public:
    // Owns the cells; pointers from GetLetterView dangle after the next StartInit.
    std::vector<std::unique_ptr<FakeLetterView>> Cells;
    LetterClickHandler Handler;
    int Inits = 0;
    bool CopyTaken = false;
    // The grid copies handed out, and how many were destroyed without being taken over.
    std::vector<std::unique_ptr<Engine::Object>> Copies;
    int CopiesDestroyed = 0;

    void StartInit(std::vector<LetterDataPtr> letters, std::int32_t, bool,
                   LetterClickHandler handler) override {
        // Cells are numbered by position in the list, not by the letters' own Index, so lookups
        // fit only when the two agree.
        ++Inits;
        Cells.clear();
        for (std::size_t i = 0; i < letters.size(); ++i)
            Cells.push_back(std::make_unique<FakeLetterView>(int(i)));
        Handler = std::move(handler);
    }
    IQuadrixLetterView* GetLetterView(const QuadrixGameplayProgressLetterData& letter) override {
        // The cast turns a negative index into a huge one, so a single comparison covers both
        // ends: with 9 cells, -1 and 9 both give null.
        return static_cast<std::size_t>(letter.Index) < Cells.size() ? Cells[letter.Index].get() : nullptr;
    }
    GridCopy GetFieldCopy() override {
        CopyTaken = true;
        // Copies keeps owning the object, and the callback given to GridCopy only counts, so a
        // test can still look at the object afterwards. The callback captures this, so the view
        // has to outlive the GridCopy.
        return GridCopy(*Copies.emplace_back(std::make_unique<Engine::Object>()),
                        [this](Engine::Object&) { ++CopiesDestroyed; });
    }
    void DoFinalAnimation(Engine::Tween::Sequence&, double) override {}

    // Lists cells in board order, each once however many errors it showed.
    std::vector<int> ErrorCells() const {
        std::vector<int> out;
        for (const auto& c : Cells)
            if (c->Errors) out.push_back(c->Index);
        return out;
    }
};

// One FlyLetters call: the word, the cells its letters were sent to, the landings reported.
struct Flight {
    std::string Word;
    // A null cell is recorded as -1, which keeps the positions in step with the letters.
    std::vector<int> Cells;
    // Letter positions within the word, in landing order; these are not cell numbers.
    std::vector<std::size_t> Landed;
    bool AllLanded = false;
};

// A row that flies as a real one times it: one frame to line up, then the shared flight timing.
class FakeWordView : public IQuadrixWordView {
public:
    FakeWordView(WordDataPtr word, std::vector<std::shared_ptr<Flight>>& flights)
        : Word(std::move(word)), _flights(flights) {}
    WordDataPtr Word;
    void FlyLetters(const std::vector<IQuadrixLetterView*>& cells, LetterFlight::Landed landed,
                    std::function<void()> allLanded) override {
        // Shared by the list and the routine, so the record stays valid whichever lets go first.
        auto flight = std::make_shared<Flight>(Flight{Word->Word, {}, {}, false});
        for (auto* cell : cells)
            flight->Cells.push_back(cell ? static_cast<FakeLetterView*>(cell)->Index : -1);
        _flights.push_back(flight);
        // Rows come and go with SetWords; the flight does not depend on this one staying.
        Engine::StartRoutine(Fly(flight, std::move(landed), std::move(allLanded)));
    }

private:
    // Static, with its parameters taken by value: the coroutine keeps its own copies and needs
    // neither the row nor the caller's arguments once it has suspended.
    static Engine::Routine Fly(std::shared_ptr<Flight> flight, LetterFlight::Landed landed,
                               std::function<void()> allLanded) {
        co_await Engine::NextFrame{};
        LetterFlight::Schedule(
            flight->Cells.size(),
            [flight, landed](std::size_t i) {
                // Recorded before the callback, so code run from it already sees this landing.
                flight->Landed.push_back(i);
                landed(i);
            },
            [flight, allLanded] {
                flight->AllLanded = true;
                allLanded();
            });
    }
    // Refers to the words view's list, so a row must not start a flight after that view is gone.
    std::vector<std::shared_ptr<Flight>>& _flights;
};

class FakeWordsView : public Engine::Object, public IQuadrixWordsView {
public:
    std::vector<std::unique_ptr<FakeWordView>> Rows;
    // SetWords and Clear leave this alone, so flights of removed rows can still be checked.
    std::vector<std::shared_ptr<Flight>> Flights;
    WordClickHandler WordClick;
    std::function<void()> Left, Right;
    int Clears = 0;

    void Init(WordClickHandler word, std::function<void()> left, std::function<void()> right) override {
        WordClick = std::move(word), Left = std::move(left), Right = std::move(right);
    }
    void SetWords(const std::vector<WordDataPtr>& words) override {
        // Destroys the old rows, so pointers from an earlier GetWordView dangle.
        Rows.clear();
        for (const auto& w : words)
            Rows.push_back(std::make_unique<FakeWordView>(w, Flights));
    }
    void Clear() override {
        ++Clears;
        Rows.clear();
    }
    IQuadrixWordView* GetWordView(const QuadrixGameplayProgressWordData& word) override {
        // Matches by address, not by text: an equal copy of a word finds no row and gives null.
        for (auto& r : Rows)
            if (r->Word.get() == &word) return r.get();
        return nullptr;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& r : Rows)
            out.push_back(r->Word->Word);
        return out;
    }
};

class FakeComplexityIndicator : public Engine::Object, public IQuadrixLevelComplexityIndicator {
public:
    std::optional<LevelComplexity> Shown;
    void Init(LevelComplexity complexity) override { Shown = complexity; }
};

class FakeGameWindow : public Engine::Object, public IQuadrixGameWindow {
public:
    int Hidden = 0;
    void HiddenByWinWindow() override { ++Hidden; }
};

class FakeServices : public IQuadrixGameplayServices {
public:
    std::vector<std::string> Events;
    std::shared_ptr<QuadrixGameplayProgressData> WinRecord;
    // Does not own the object; with a copy from FakeFieldView, it lives in that view's Copies.
    Engine::Object* WinGridCopy = nullptr;
    void SendGameStart(std::int32_t attempts, bool newGame) override {
        // Kept as text so that one comparison checks kind, count and order: a new game with 2
        // attempts gives "start 2".
        Events.push_back((newGame ? "start " : "continue ") + std::to_string(attempts));
    }
    void SendGameFinish(std::int32_t attempts) override {
        Events.push_back("finish " + std::to_string(attempts));
    }
    void SendGameFailed(std::int32_t attempts) override {
        Events.push_back("failed " + std::to_string(attempts));
    }
    void SendGameExit(std::int32_t attempts) override {
        Events.push_back("exit " + std::to_string(attempts));
    }
    void SendHintUsed() override { ++HintsUsed; }
    // Counted apart from Events, so hints leave the order of game events undisturbed.
    int HintsUsed = 0;
    void ShowWinWindow(GridCopy gameField, std::shared_ptr<QuadrixGameplayProgressData> gpd,
                       std::function<void()> openCallback) override {
        Events.push_back("win window");
        // Taking the copy over means that its destroy callback does not run, so CopiesDestroyed
        // stays as it was.
        WinGridCopy = gameField.Take<Engine::Object>();
        WinRecord = std::move(gpd);
        // Runs within the call and last, so the callback finds the copy and the record already
        // stored.
        openCallback();
    }
};

} // namespace Quadrix::Testing
