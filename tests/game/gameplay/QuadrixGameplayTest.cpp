/*
 * Plays whole levels through the gameplay class with fake views, services and environment, and a
 * clock the tests move by hand. Start builds a level, optionally from saved progress, and connects
 * the fakes; a test then taps cells, words or arrows, lets time pass and reads the progress record
 * and what the fakes noted. A right tap finishes its word only after the letters have flown, so
 * such tests must advance the clock before checking the outcome. Wrong taps, selection changes and
 * hints are checked at once.
 */
#include "game/GameplayStrategy/QuadrixGameplay.h"
#include "game/GameplayStrategy/QuadrixLevelDump.h"
#include "tests/framework/gameplay/FakeGameplayEnvironment.h"
#include "tests/game/gameplay/FakeBoard.h"
#include "tests/support/ClockFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quadrix {
namespace {

using namespace Testing;
using VxCore::GameplayStrategy::Testing::FakeGameplayEnvironment;
using VxCore::GameplayStrategy::Testing::FakeHintsView;
using VxCore::GameplayStrategy::Testing::FakeLivesView;

// Runs through the alphabet and starts again after Z. Up to 25 cells all differ, so in a 5 x 5
// grid the text of a word also tells which cells it came from.
std::string Letters(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('A' + i % 26);
    return s;
}

// Members are destroyed in reverse order, so gameplay, declared last, goes before the views whose
// raw pointers it was given. Keep it below them.
class QuadrixGameplayTest : public ClockFixture {
protected:
    std::shared_ptr<FakeGameplayEnvironment> env = std::make_shared<FakeGameplayEnvironment>();
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    FakeLivesView lives;
    FakeHintsView hints;
    FakeFieldView field;
    FakeWordsView words;
    FakeComplexityIndicator indicator;
    FakeGameWindow window;
    QuadrixGameplay gameplay{env, services};

    // Init must come before InitQuadrix, which connects the board views. The ASSERT needs a
    // function returning void, and on failure it leaves only Start, not the test that called it.
    void Start(int size, std::vector<std::vector<std::int32_t>> wordCells, const char* saved = nullptr) {
        QuadrixLevelInfo info("L", Letters(size * size), size, std::move(wordCells));
        info.Complexity = LevelComplexity::Hard;
        info.Normalize("L");
        // A fixed seed makes random picks, such as those of a hint, the same on each run.
        gameplay.SetRandomSeed(7);
        QuadrixLevelData data;
        if (saved) {
            ASSERT_TRUE(data.Parse(saved));
        }
        gameplay.Init(info, saved ? &data : nullptr, &lives, &hints, false);
        gameplay.InitQuadrix(&window, &field, &words, &indicator);
    }
    QuadrixGameplayProgressData& Progress() { return *gameplay.ProgressData(); }
    // Keeps the order of highlighting, which the tests rely on to check the order of directions.
    std::vector<int> Highlighted() {
        std::vector<int> out;
        for (const auto& l : Progress().HighlightedLetters)
            out.push_back(l->Index);
        return out;
    }
    // Gives -1 when no letter is selected, which cannot be mistaken for cell 0.
    int CurrentLetter() { return Progress().CurrentLetterData ? Progress().CurrentLetterData->Index : -1; }
    std::string CurrentWord() { return Progress().CurrentWordData ? Progress().CurrentWordData->Word : ""; }
    LetterState Cell(int i) { return Progress().Letters[i]->State(); }
    WordState Word(int i) { return Progress().Words[i]->State(); }
};

// 5 x 5 (letters A..Y):
//  0  1  2  3  4
//  5  6  7  8  9
// 10 11 12 13 14
// 15 16 17 18 19
// 20 21 22 23 24

TEST_F(QuadrixGameplayTest, CornerWordOfFullLengthHighlightsThreeLines) {
    Start(5, {{0, 1, 2, 3, 4}});
    EXPECT_EQ(CurrentLetter(), 0);
    EXPECT_EQ(CurrentWord(), "ABCDE");
    // The selected cell comes first and once, then each line without it: right 1 to 4, down-right
    // 6 to 24, down 5 to 20. The other five directions leave the grid before five cells are
    // reached.
    EXPECT_EQ(Highlighted(), (std::vector<int>{0, 1, 2, 3, 4, 6, 12, 18, 24, 5, 10, 15, 20}));
    EXPECT_EQ(Cell(0), LetterState::FirstLetterSelected);
    EXPECT_EQ(Progress().Letters[12]->HighlightingStyle(), Progress().Letters[0]->FirstLetterStyle);
    EXPECT_FALSE(Progress().Letters[7]->Highlighted());
    EXPECT_EQ(words.Shown(), (std::vector<std::string>{"ABCDE"}));
    EXPECT_EQ(indicator.Shown, LevelComplexity::Hard);
}

struct LineCase {
    const char* name;
    int size;
    std::vector<std::int32_t> word;
    std::vector<int> highlighted;
};

class CandidateLines : public QuadrixGameplayTest, public testing::WithParamInterface<LineCase> {};

// Directions go clockwise from left: left, up-left, up, up-right, right, down-right, down,
// down-left. A line counts only if the whole word length fits, and nothing shorter is highlighted.
TEST_P(CandidateLines, FollowTheDirectionOrderAndTheGridEdges) {
    Start(GetParam().size, {GetParam().word});
    EXPECT_EQ(Highlighted(), GetParam().highlighted);
}

// From cell 2 with length 5, left and right offer only three cells each, so down alone remains. In
// the 3 x 3 corner, cell 8 with length 2 gives left 7, up-left 4 and up 5. A one-letter word has
// no direction, and not even its own cell is highlighted.
INSTANTIATE_TEST_SUITE_P(
    Grid, CandidateLines,
    testing::Values(
        LineCase{"top_middle_full_length_goes_down_only", 5, {2, 7, 12, 17, 22}, {2, 7, 12, 17, 22}},
        // A 3-letter word in the centre of a 5 x 5 grid fits all eight ways.
        LineCase{"centre_short_word_all_eight",
                 5,
                 {12, 13, 14},
                 {12, 11, 10, 6, 0, 7, 2, 8, 4, 13, 14, 18, 24, 17, 22, 16, 20}},
        LineCase{"bottom_right_corner", 3, {8, 7}, {8, 7, 4, 5}}, LineCase{"one_letter_word", 3, {4}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadrixGameplayTest, RightTapAnywhereOnTheLineFillsTheWordOnTime) {
    Start(5, {{0, 1, 2, 3, 4}, {24, 23}});
    // Cell 2 is in the middle of the word: the tap picks the line it lies on and need not hit the
    // last letter.
    gameplay.TapCell(2);
    // Found (L - 1) x 0.1 + 0.5 s after the tap, once the frame wait is over.
    Advance(0.85);
    EXPECT_EQ(Word(0), WordState::Selected);
    EXPECT_EQ(Cell(1), LetterState::Finished) << "letter 1 lands at 0.6 s";
    EXPECT_EQ(Cell(4), LetterState::Normal) << "letter 4 lands at 0.9 s";
    // Brings the time to 0.95 s. The last of five letters lands at 4 * 0.1 + 0.5 = 0.9 s plus one
    // frame, about 0.917 s, and the word is finished with it.
    Advance(0.1);
    EXPECT_EQ(Word(0), WordState::Finished);
    EXPECT_EQ(Cell(4), LetterState::Finished);
    EXPECT_EQ(Cell(0), LetterState::FirstLetterFinished);
    EXPECT_EQ(CurrentLetter(), 24) << "the next open first letter";
    EXPECT_EQ(CurrentWord(), "YX");
    EXPECT_EQ(Progress().Mistakes, 0);
    EXPECT_EQ(env->CurrentLevelProgress(), "") << "finding a word does not save";
}

// When each cell of a found word and then the word itself turn Finished, in seconds from the tap.
std::vector<double> FillMoments(QuadrixGameplayProgressData& progress, Engine::Runtime& runtime,
                                const std::function<void()>& tap) {
    // Shared with the listeners, which outlive this call.
    auto moments = std::make_shared<std::vector<double>>();
    const auto& word = progress.Words[0];
    // The first cell gets a listener too. It changes only when the word is done, which adds one
    // moment to those of the letters and of the word itself.
    for (std::int32_t i : word->Indices)
        progress.Letters[i]->OnStateChanged.Add([moments, &runtime] { moments->push_back(runtime.Time()); });
    // The word holds this listener: a shared handle to it here would keep the word alive forever.
    word->OnStateChanged.Add([moments, &runtime, w = word.get()] {
        if (w->State() == WordState::Finished) moments->push_back(runtime.Time());
    });
    tap();
    const double tapped = runtime.Time();
    // Two seconds outlast the flight of the longest word used here, about 0.92 s. The loop ends by
    // time alone, so a word that never finishes yields a short list rather than a hang.
    while (runtime.Time() < tapped + 2)
        runtime.Tick();
    std::vector<double> fromTap;
    for (double moment : *moments)
        fromTap.push_back(moment - tapped);
    return fromTap;
}

TEST_F(QuadrixGameplayTest, FoundWordLandsAtTheSameMomentsWithAndWithoutBoardViews) {
    // The first cell keeps its first-letter state; the other four land 0.1 s apart.
    Start(5, {{0, 1, 2, 3, 4}, {24, 23}});
    // A second game on the same level with no view at all. Both share one runtime but are played
    // one after the other, each measured from its own tap.
    QuadrixGameplay headless(env, services);
    headless.Init(gameplay.LevelInfo(), nullptr, nullptr, nullptr, false);
    headless.InitQuadrix(nullptr, nullptr, nullptr, nullptr);
    const auto windowed = FillMoments(Progress(), runtime, [&] { gameplay.TapCell(2); });
    const auto bare = FillMoments(*headless.ProgressData(), runtime, [&] { headless.TapCell(2); });
    // The two taps happen at different clock times, so subtracting them may leave rounding
    // differences; the tolerance covers those and is far below one frame.
    EXPECT_THAT(bare, testing::Pointwise(testing::DoubleNear(1e-9), windowed));
    ASSERT_EQ(bare.size(), 6u) << "four cells, then the word and its first letter";
    // One frame's wait, then letter i lands at i x 0.1 + 0.5 s.
    const double frame = 1 / 60.0;
    // Entry i belongs to letter i + 1, since letter 0 does not fly into an open cell: entry 0 is
    // due at 1/60 + 0.1 + 0.5, about 0.617 s.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(bare[i], frame + 0.1 * static_cast<double>(i + 1) + 0.5, frame) << "cell " << i + 1;
    for (std::size_t i = 4; i < 6; ++i)
        EXPECT_NEAR(bare[i], frame + 0.9, frame) << "found as the last letter lands";
    EXPECT_EQ(headless.ProgressData()->Words[0]->State(), WordState::Finished);
    EXPECT_EQ(headless.ProgressData()->CurrentLetterData, headless.ProgressData()->Letters[24]);
}

TEST_F(QuadrixGameplayTest, FoundWordsRowIsToldWhereToFlyAndReportsTheLandings) {
    Start(5, {{0, 1, 2, 3, 4}, {24, 23}});
    gameplay.TapCell(3);
    Advance(1);
    // No selection is needed in between: finishing the first word has already moved on to cell 24,
    // so this tap is judged against YX.
    gameplay.TapCell(23);
    Advance(1);
    ASSERT_EQ(words.Flights.size(), 2u);
    EXPECT_EQ(words.Flights[0]->Word, "ABCDE");
    EXPECT_EQ(words.Flights[0]->Cells, (std::vector<int>{0, 1, 2, 3, 4}))
        << "letter i into cell i of the line";
    EXPECT_EQ(words.Flights[0]->Landed, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(words.Flights[0]->AllLanded);
    EXPECT_EQ(words.Flights[1]->Cells, (std::vector<int>{24, 23})) << "read backwards";
    EXPECT_TRUE(Progress().Finished);
}

TEST_F(QuadrixGameplayTest, SecondTapOnTheLineWhileItsLettersFlyIsIgnored) {
    Start(5, {{0, 1, 2, 3, 4}, {24, 23}});
    gameplay.TapCell(3);
    // This tap comes in the same instant, before the frame wait is over, and the one on cell 2
    // comes at 0.2 s, before any letter has landed. Both fall in the gap in which the word is
    // answered but not yet Finished, and a second flight would show up in the count.
    gameplay.TapCell(4);
    Advance(0.2);
    gameplay.TapCell(2);
    Advance(1);
    ASSERT_EQ(words.Flights.size(), 1u);
    EXPECT_EQ(words.Flights[0]->Landed, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Word(0), WordState::Finished);
    EXPECT_FALSE(Progress().Finished) << "the other word is still open";
}

TEST_F(QuadrixGameplayTest, GridCopyGoesToTheWinWindowOrIsDestroyed) {
    // The interstitial before the win window stays open until the test closes it.
    struct HeldInterstitial : FakeGameplayEnvironment {
        std::function<void()> Closed;
        void ShowInterstitialIfAllowed(const std::string&, std::function<void()> closed) override {
            Closed = std::move(closed);
        }
    };
    // Runs the same win twice: once staying until the interstitial closes, once leaving the level
    // while it is still open.
    for (const bool leave : {false, true}) {
        auto held = std::make_shared<HeldInterstitial>();
        FakeFieldView grid;
        QuadrixGameplay level(held, services);
        level.Init(QuadrixLevelInfo("L", Letters(9), 3, {{0, 1, 2}}), nullptr, nullptr, nullptr, false);
        level.InitQuadrix(nullptr, &grid, nullptr, nullptr);
        // The services are shared by both passes, so the pointer from the first would otherwise
        // still be there in the second.
        services->WinGridCopy = nullptr;
        level.TapCell(1);
        // Long enough for the flight, about 0.72 s, and the end sequence of about 0.9 s after it.
        Advance(2);
        ASSERT_TRUE(held->Closed) << "the level is complete and the interstitial asked for";
        if (leave) level.Exit();
        held->Closed();
        // Drops the stored callback, and with it whatever it captured, before the copies are
        // counted.
        held->Closed = nullptr;
        ASSERT_EQ(grid.Copies.size(), 1u);
        // One copy is made in either case. Having stayed, the win window receives it and it is not
        // destroyed; having left, nobody receives it and it must be destroyed exactly once.
        EXPECT_EQ(services->WinGridCopy, leave ? nullptr : grid.Copies[0].get()) << "left: " << leave;
        EXPECT_EQ(grid.CopiesDestroyed, leave ? 1 : 0) << "left: " << leave;
    }
}

TEST_F(QuadrixGameplayTest, WrongTapCostsAHeartAndFlashesItsLine) {
    Start(5, {{0, 1, 2, 3, 4}});
    gameplay.TapCell(18); // on the down-right line
    EXPECT_EQ(Progress().Hearts, 2);
    EXPECT_EQ(Progress().Mistakes, 1);
    // The line through the tapped cell flashes from the first letter to its far end, not just up
    // to the tap.
    EXPECT_EQ(field.ErrorCells(), (std::vector<int>{0, 6, 12, 18, 24}));
    EXPECT_EQ(CurrentWord(), "ABCDE") << "the selection stays";
    // Leaves time for a flight, to show that a wrong tap starts none and the word stays open.
    Advance(2);
    EXPECT_EQ(Word(0), WordState::Selected);
}

TEST_F(QuadrixGameplayTest, WrongTapOnTheLastLineFlashesThatLine) {
    Start(5, {{0, 1, 2, 3, 4}});
    // Cell 5 is number 9 in the highlighted list, counting the first letter as 0, and so opens the
    // third group of four: 5, 10, 15, 20. A slip by one in finding the group would flash the
    // diagonal instead.
    gameplay.TapCell(5);
    EXPECT_EQ(field.ErrorCells(), (std::vector<int>{0, 5, 10, 15, 20}));
}

TEST_F(QuadrixGameplayTest, ThirdMistakeOfflineOpensTheLoseDialog) {
    Start(5, {{0, 1, 2, 3, 4}});
    // Cells 6 and 12 lie on the same wrong line, yet each costs a heart; the third tap takes the
    // last one.
    for (int cell : {6, 12, 5})
        gameplay.TapCell(cell);
    EXPECT_EQ(env->Log, (std::vector<std::string>{"LoseDialog"}));
    EXPECT_EQ(services->Events.back(), "failed 1");
    // Stands in for the player's choice to try again. The attempt number goes up and the hearts
    // are refilled within the same gameplay object.
    env->Restart();
    EXPECT_EQ(Progress().AttemptsCount, 2);
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_EQ(field.Inits, 2) << "the board is rebuilt for the new attempt";
    EXPECT_EQ(CurrentLetter(), 0);
    EXPECT_EQ(services->Events.back(), "start 2");
}

TEST_F(QuadrixGameplayTest, HighlightedFirstLetterIsSelectedInsteadOfJudged) {
    Start(5, {{0, 1, 2, 3, 4}, {2, 7}});
    ASSERT_EQ(CurrentLetter(), 0);
    ASSERT_TRUE(Progress().Letters[2]->Highlighted());
    // Cell 2 also lies on the line of ABCDE, so judged as an answer this tap would be right.
    // Selecting an open first letter takes precedence over judging.
    gameplay.TapCell(2);
    EXPECT_EQ(CurrentLetter(), 2);
    EXPECT_EQ(Cell(0), LetterState::FirstLetter);
    EXPECT_EQ(Word(0), WordState::Normal);
    EXPECT_EQ(Progress().Mistakes, 0);
    // The new word has two letters, so one neighbour is lit in each direction that fits: left,
    // right, down-right, down, down-left. The longer lines of the former word must be cleared, as
    // cell 4 shows below.
    EXPECT_EQ(Highlighted(), (std::vector<int>{2, 1, 3, 8, 7, 6}));
    EXPECT_FALSE(Progress().Letters[4]->Highlighted());
}

TEST_F(QuadrixGameplayTest, TapsOnIgnoredCellsChangeNothing) {
    // Cell 5 is saved as found although it is in neither word. From cell 0 the three-letter lines
    // cover 1, 2, 4, 8, 3 and 6, which leaves 5 and 7 unlit.
    Start(
        3, {{0, 1, 2}, {6, 3}},
        R"({"hs":3,"words":[false,false],"letters":[false,false,false,false,false,true,false,false,false]})");
    gameplay.TapCell(5); // found, not highlighted
    gameplay.TapCell(0); // the selected first letter
    gameplay.TapCell(7); // ordinary, not highlighted
    EXPECT_EQ(CurrentLetter(), 0);
    EXPECT_EQ(Progress().Mistakes, 0);
    EXPECT_EQ(Cell(5), LetterState::Finished);
}

TEST_F(QuadrixGameplayTest, StartPrefersTheTopRowNearestASideEdge) {
    // Cells 1 and 3 are both one step from a side edge and cell 2 is two steps away; on the tie
    // the lower index wins. Cell 13 is not in the top row and is no candidate.
    Start(5, {{13, 12}, {3, 8}, {1, 6}, {2, 7}});
    EXPECT_EQ(CurrentLetter(), 1);
}

TEST_F(QuadrixGameplayTest, StartWithoutTopRowFirstLetterTakesTheFirstOpenOne) {
    // The first letters are 8, 13 and 21. Cell 8 is already found, so 13 is the first open one.
    // The saved text has no attempt count, which reads as 1.
    Start(
        5, {{13, 12}, {21, 16}, {8, 7}},
        R"({"hs":3,"words":[false,false,true],)"
        R"("letters":[false,false,false,false,false,false,false,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]})");
    EXPECT_EQ(CurrentLetter(), 13);
    EXPECT_EQ(Progress().AttemptsCount, 1);
    EXPECT_EQ(services->Events, (std::vector<std::string>{"continue 1"}));
}

TEST_F(QuadrixGameplayTest, NextAndPreviousWrapAndSkipFinishedLetters) {
    Start(5, {{0, 1}, {7, 8}, {14, 13}, {20, 21}});
    ASSERT_EQ(CurrentLetter(), 0);
    // The arrow of the words row must act like the next-letter handler called below, and Left like
    // the previous-letter one.
    words.Right();
    EXPECT_EQ(CurrentLetter(), 7);
    EXPECT_EQ(Cell(0), LetterState::FirstLetter);
    gameplay.NextLetterClickHandler();
    gameplay.NextLetterClickHandler();
    EXPECT_EQ(CurrentLetter(), 20);
    gameplay.NextLetterClickHandler();
    EXPECT_EQ(CurrentLetter(), 0) << "wraps to the start";
    words.Left();
    EXPECT_EQ(CurrentLetter(), 20) << "wraps to the end";
    gameplay.PrevLetterClickHandler();
    EXPECT_EQ(CurrentLetter(), 14);
    EXPECT_EQ(CurrentWord(), "ON");
    EXPECT_EQ(Word(2), WordState::Selected);
    EXPECT_EQ(Word(3), WordState::Normal);
}

TEST_F(QuadrixGameplayTest, NextWithOneOpenFirstLetterKeepsTheSelection) {
    // The word of cell 8 is saved as found, so the search for another open first letter comes
    // round to cell 0 itself. It must stay selected, not be cleared on the way.
    Start(3, {{0, 1}, {8, 7}},
          R"({"hs":3,"words":[false,true],"letters":[false,false,false,false,false,false,false,true,true]})");
    ASSERT_EQ(CurrentLetter(), 0);
    gameplay.NextLetterClickHandler();
    gameplay.PrevLetterClickHandler();
    EXPECT_EQ(CurrentLetter(), 0);
    EXPECT_EQ(CurrentWord(), "AB");
    EXPECT_EQ(Cell(0), LetterState::FirstLetterSelected);
}

TEST_F(QuadrixGameplayTest, FinishingAFirstLetterMovesOnWrappingRound) {
    // First letters 0, 12, 20; the last one is selected via next, then completed.
    Start(5, {{0, 1}, {12, 13}, {20, 21}});
    gameplay.NextLetterClickHandler();
    gameplay.NextLetterClickHandler();
    ASSERT_EQ(CurrentLetter(), 20);
    gameplay.TapCell(21);
    // A two-letter word is done after 0.1 + 0.5 s plus one frame, about 0.617 s.
    Advance(0.65);
    EXPECT_EQ(Cell(20), LetterState::FirstLetterFinished);
    EXPECT_EQ(CurrentLetter(), 0);
    EXPECT_EQ(words.Shown(), (std::vector<std::string>{"AB"}));
}

TEST_F(QuadrixGameplayTest, WordsOfOneFirstLetterAreOfferedInLevelOrder) {
    Start(5, {{0, 1, 2}, {6, 7}, {0, 5}, {0, 6, 12, 18}});
    EXPECT_EQ(words.Shown(), (std::vector<std::string>{"ABC", "AF", "AGMS"}));
    EXPECT_EQ(CurrentWord(), "ABC");
    // The number is a place among the words offered for this letter, not in the level: offered
    // word 2 is Words[3], since {6, 7} starts elsewhere and is not in the row.
    gameplay.TapWord(2);
    EXPECT_EQ(CurrentWord(), "AGMS");
    EXPECT_EQ(Word(0), WordState::Normal);
    // The lines follow the length of the selected word: four cells for AGMS, and three again once
    // ABC is selected. Cells already found, such as 6 and 12, are still lit.
    EXPECT_EQ(Highlighted(), (std::vector<int>{0, 1, 2, 3, 6, 12, 18, 5, 10, 15}));
    gameplay.TapCell(12);
    Advance(0.85);
    EXPECT_EQ(Word(3), WordState::Finished);
    EXPECT_EQ(CurrentWord(), "ABC") << "the next open word of the letter";
    EXPECT_EQ(Highlighted(), (std::vector<int>{0, 1, 2, 6, 12, 5, 10}));
}

TEST_F(QuadrixGameplayTest, HintOnTheLastHiddenCellOfTwoCrossingWordsCompletesBoth) {
    // 3 x 3: ABC across the top (from 0) and HEB up the middle (from 7) cross at cell 1.
    Start(
        3, {{0, 1, 2}, {7, 4, 1}},
        R"({"hs":3,"words":[false,false],"letters":[false,false,true,false,true,false,false,false,false]})");
    env->SetHints(2);
    // A hint takes effect at once, without a flight, hence no advance of the clock. It must also
    // complete HEB, which is not selected, and charge one hint for both words.
    hints.Click();
    EXPECT_EQ(Cell(1), LetterState::Finished);
    EXPECT_EQ(Word(0), WordState::Finished);
    EXPECT_EQ(Word(1), WordState::Finished);
    EXPECT_EQ(Cell(7), LetterState::FirstLetterFinished);
    EXPECT_TRUE(Progress().Finished);
    EXPECT_EQ(env->Hints(), 1);
    EXPECT_EQ(Progress().UsedHints, 1);
}

TEST_F(QuadrixGameplayTest, HintRevealsOneHiddenCellOfTheSelectedWord) {
    Start(5, {{0, 1, 2, 3, 4}, {0, 5}});
    hints.Click();
    // Which cell is revealed is a random choice, so the test counts them instead of naming one.
    int revealed = 0;
    for (int i : {1, 2, 3, 4})
        revealed += Cell(i) == LetterState::Finished;
    EXPECT_EQ(revealed, 1);
    EXPECT_EQ(Word(0), WordState::Selected);
    EXPECT_EQ(CurrentWord(), "ABCDE") << "a hint neither selects nor highlights";
    EXPECT_EQ(services->HintsUsed, 1) << "each hint is reported once";
}

TEST_F(QuadrixGameplayTest, HintWithoutSelectionTakesTheLongestWordOfARandomFirstLetter) {
    Start(5, {{0, 1}, {0, 6, 12}, {24, 23}});
    // Leave no letter selected, as the tutorial does.
    Progress().CurrentLetterData->SetState(LetterState::FirstLetter);
    Progress().Words[1]->SetState(WordState::Normal);
    Progress().CurrentLetterData = nullptr;
    Progress().CurrentWordData = nullptr;
    // Cells 6, 12 and 23 may all be revealed, depending on the first letter drawn, so only their
    // total is fixed. Cell 1 must stay hidden because AGM is longer than AB.
    int cellsOfLongWord = 0, cellsOfOthers = 0;
    for (int i = 0; i < 2; ++i)
        gameplay.HintUseInternal();
    for (int i : {6, 12})
        cellsOfLongWord += Cell(i) == LetterState::Finished;
    for (int i : {1, 23})
        cellsOfOthers += Cell(i) == LetterState::Finished;
    EXPECT_EQ(cellsOfOthers + cellsOfLongWord, 2);
    EXPECT_EQ(Cell(1), LetterState::Normal) << "never the shorter word of cell 0";
}

TEST_F(QuadrixGameplayTest, CompletionOpensTheWinWindowAfterTheEndSequence) {
    Start(3, {{0, 1, 2}});
    gameplay.TapCell(1);
    const double tapped = runtime.Time();
    // Steps frame by frame to catch the moment of completion; the 5 s limit stops the loop if it
    // never comes.
    while (!Progress().Finished && runtime.Time() < 5)
        runtime.Tick();
    // One frame's wait, then (3 - 1) x 0.1 + 0.5 s of flight.
    EXPECT_NEAR(runtime.Time() - tapped, 0.7 + 1 / 60.0, 1.5 / 60.0);
    ASSERT_TRUE(Progress().Finished);
    // The level is counted as won as soon as the last word is done, before the end sequence and
    // the interstitial.
    EXPECT_EQ(env->Log, (std::vector<std::string>{"IncreaseLevel"}));
    EXPECT_EQ(services->Events.back(), "finish 1");
    // The two advances bracket the end of the sequence between 0.88 and 0.91 s after completion.
    Advance(0.88);
    EXPECT_FALSE(field.CopyTaken);
    Advance(0.03);
    EXPECT_TRUE(field.CopyTaken);
    // The name holds two escaped non-ASCII bytes, so typing a plain letter in their place would
    // not match.
    EXPECT_EQ(env->Log.back(), "interstitial game_\xD0\xB5nd");
    EXPECT_EQ(services->Events.back(), "win window");
    EXPECT_EQ(services->WinRecord, gameplay.ProgressData());
    EXPECT_EQ(window.Hidden, 1);
    // Input after the win must have no effect, and leaving must not save: a stored record would
    // offer a finished level for resuming.
    gameplay.HintClickHandler();
    gameplay.Exit();
    EXPECT_EQ(env->CurrentLevelProgress(), "");
}

TEST_F(QuadrixGameplayTest, LevelWhoseWordsAreUsedUpAtStartCompletesOnce) {
    // Both cells are first letters, and each is also the other cell of the opposite word, so no
    // ordinary cell is left to find. Both words finish during the start, but the level must be
    // counted only once.
    Start(3, {{0, 1}, {1, 0}});
    EXPECT_TRUE(Progress().Finished);
    EXPECT_EQ(std::count(env->Log.begin(), env->Log.end(), "IncreaseLevel"), 1);
}

TEST_F(QuadrixGameplayTest, ResumeRestoresFoundWordsAndSavesOnExit) {
    Start(3, {{0, 1, 2}, {6, 7, 8}},
          R"({"ac":2,"hs":1,"ueh":0,"uh":1,"ms":2,"words":[true,false],)"
          R"("letters":[true,true,true,false,false,false,false,false,false]})");
    EXPECT_EQ(CurrentLetter(), 6) << "the top-row first letter is done, so the next open one";
    EXPECT_EQ(Cell(0), LetterState::FirstLetterFinished);
    EXPECT_EQ(lives.Shown, 1);
    // The text saved on leaving equals the one loaded, although cell 6 is now selected: selection
    // does not reach the save.
    gameplay.Exit();
    EXPECT_EQ(env->CurrentLevelProgress(),
              R"({"ac":2,"hs":1,"ueh":0,"uh":1,"ms":2,"words":[true,false],)"
              R"("letters":[true,true,true,false,false,false,false,false,false]})");
    EXPECT_EQ(services->Events, (std::vector<std::string>{"continue 2", "exit 2"}));
    EXPECT_GE(words.Clears, 1);
}

TEST_F(QuadrixGameplayTest, ResumeOfAFailedAttemptStartsTheNextOneAfresh) {
    // No hearts left marks the attempt as lost. Only its number is carried on, from 3 to 4; found
    // words, mistakes and both hint counters start from zero.
    Start(3, {{0, 1, 2}, {6, 7, 8}},
          R"({"ac":3,"hs":0,"ueh":1,"uh":2,"ms":4,"words":[true,false],)"
          R"("letters":[true,true,true,false,false,false,false,false,false]})");
    EXPECT_EQ(Progress().AttemptsCount, 4);
    EXPECT_EQ(Progress().Hearts, 3);
    EXPECT_EQ(Word(0), WordState::Selected) << "the failed attempt's progress is dropped";
    EXPECT_EQ(CurrentLetter(), 0);
    // The fresh record is stored right at the start, without Exit, so the failed one cannot be
    // resumed again.
    EXPECT_EQ(env->CurrentLevelProgress(),
              R"({"ac":4,"hs":3,"ueh":0,"uh":0,"ms":0,"words":[false,false],)"
              R"("letters":[false,false,false,false,false,false,false,false,false]})");
    EXPECT_EQ(services->Events, (std::vector<std::string>{"start 4"}));
}

TEST_F(QuadrixGameplayTest, CallbacksAfterTheGameplayIsGoneDoNothing) {
    // Owned separately from the fixture's game so that it can be destroyed in mid-flight; Start is
    // not used here.
    auto doomed = std::make_unique<QuadrixGameplay>(env, services);
    QuadrixLevelInfo info("L", Letters(9), 3, {{0, 1, 2}});
    doomed->Init(info, nullptr, &lives, &hints, false);
    doomed->InitQuadrix(&window, &field, &words, &indicator);
    doomed->TapCell(2);
    // Lets one frame pass after the right tap, so the game is destroyed with its letters still due
    // to land.
    runtime.Tick();
    doomed.reset();
    // Had the game lived, the word would have been done after about 0.72 s and IncreaseLevel
    // logged, so an empty log shows that no pending step ran on.
    Advance(2);
    EXPECT_TRUE(env->Log.empty());
}

TEST_F(QuadrixGameplayTest, DumpDescribesTheLevelOnScreen) {
    Start(3, {{0, 1, 2}, {0, 3}, {8, 7}});
    // A wrong tap on the down-right line, which makes hearts and mistakes differ from their
    // starting values in the dump.
    gameplay.TapCell(4);
    const auto dump = QuadrixLevelDump(gameplay, 4);
    // current_letter is a cell, whereas current_word and offered are places in the word list: 0
    // and 1 are ABC and AD, the words starting in cell 0. The comparison is on text, so the order
    // of the keys counts too.
    EXPECT_EQ(
        dump.dump(),
        R"({"index":4,"key":"L","size":3,"hearts":2,"attempts":1,"mistakes":1,"used_hints":0,"finished":false,)"
        R"("field":"ABCDEFGHI","cells":["FirstLetterSelected","Normal","Normal","Normal","Normal","Normal",)"
        R"("Normal","Normal","FirstLetter"],"highlighted":[0,1,2,4,8,3,6],)"
        R"("words":[{"word":"ABC","state":"Selected","cells":[0,1,2]},{"word":"AD","state":"Normal","cells":[0,3]},)"
        R"({"word":"IH","state":"Normal","cells":[8,7]}],"current_letter":0,"current_word":0,"offered":[0,1]})");
}

} // namespace
} // namespace Quadrix
