/*
 * Checks that the board's views show what the level data says, both right after binding and while
 * it changes. The fixture builds a letter grid, a word list and a complexity badge under one
 * window object, and tests bind freshly generated level records to the grid or the list. Several
 * tests then change a letter or word in the record rather than the view and read colours and texts
 * back from the view, which also proves that the view listens to its data. Animations are sampled
 * by advancing time to chosen moments. The last test puts the gameplay rules on top and plays a
 * small level by taps.
 */
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "game/GameplayStrategy/FirstLetterStyles.h"
#include "game/GameplayStrategy/QuadrixGameplay.h"
#include "game/Windows/GameWindow/QuadrixBoardTemplates.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "tests/support/SceneFixture.h"

namespace Quadrix {
namespace {

using Engine::Color;

// Compares channel by channel so a failure names the one that differs. The tolerance of 1e-3
// absorbs float rounding but is smaller than one step of an 8-bit channel, 1/255 or about 0.0039,
// so two different hex colours cannot pass as equal.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

// The first four values are the input of ComputeLayout and the last two the expected result. The
// cases fill the struct by position, so the field order matters.
struct LayoutCase {
    int n;
    float maxField, maxCell, space, cell, grid;
};

class GridLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(GridLayout, CellAndGridSides) {
    const auto& c = GetParam();
    const auto layout = QuadrixFieldView::ComputeLayout(c.n, c.maxField, c.maxCell, c.space);
    EXPECT_FLOAT_EQ(layout.CellSize, c.cell);
    EXPECT_FLOAT_EQ(layout.GridSize, c.grid);
}

// The cell side is the smaller of maxCell and what is left after the n - 1 gaps. With 4 cells in
// 400, (400 - 3 * 10) / 4 = 92.5 fits under 120 and the grid fills the field. With a limit of 80
// the grid shrinks to 4 * 80 + 30 = 350. Ten cells in 340 give (340 - 54) / 10 = 28.6. A single
// cell has no gap, so the grid is as wide as the cell.
INSTANTIATE_TEST_SUITE_P(FieldView, GridLayout,
                         testing::Values(LayoutCase{4, 400, 120, 10, 92.5f, 400},
                                         LayoutCase{4, 400, 80, 10, 80, 350},
                                         LayoutCase{10, 340, 64, 6, 28.6f, 340},
                                         LayoutCase{1, 340, 64, 6, 64, 64}));

class BoardViews : public SceneFixture {
protected:
    // Makes a new record for a square grid filled with A, B, C and so on, starting again at A
    // after Z. Up to 5 x 5 each letter is unique, so a cell's text tells its index: cell 4 is "E".
    // The local string hides the fixture's grid view of the same name inside this method.
    std::shared_ptr<QuadrixGameplayProgressData> Record(int size,
                                                        std::vector<std::vector<std::int32_t>> words) {
        std::string field;
        for (int i = 0; i < size * size; ++i)
            field += static_cast<char>('A' + i % 26);
        auto data = std::make_shared<QuadrixGameplayProgressData>(3);
        data->GenerateByLevelInfo(QuadrixLevelInfo("L", field, size, std::move(words)), -1);
        return data;
    }
    // Use this only for indexes inside the current level. CellView returns null for a cell that a
    // smaller level has hidden, and this dereferences it unchecked.
    QuadrixLetterView& Cell(int i) { return *field.CellView(i); }

    // Members are built in the order they are declared, so the window has to stay above the three
    // views that are created under it.
    Engine::GameObject& window = Engine::GameObject::Create("window");
    QuadrixFieldView& field = QuadrixBoardTemplates::BuildFieldView(window);
    QuadrixWordsView& words = QuadrixBoardTemplates::BuildWordsView(window);
    QuadrixLevelComplexityIndicator& indicator = QuadrixBoardTemplates::BuildLevelComplexityIndicator(window);
    const QuadrixLetterStyles styles;
};

TEST_F(BoardViews, GridIsLaidOutRowByRowAndReusedForSmallerLevels) {
    auto big = Record(5, {{0, 1}});
    field.StartInit(big->Letters, 5, false, nullptr);
    // 5 x 5 in 340 with 6 between: cells of 63.2.
    EXPECT_FLOAT_EQ(field.CellSize(), 63.2f);
    // Cell 7 of a 5-wide grid is column 2, row 1. One step is the cell plus the gap, 63.2 + 6 =
    // 69.2, and y goes down as rows advance. The cell is fitted by scaling a 64-unit view, not by
    // resizing it.
    EXPECT_FLOAT_EQ(Cell(7).transform().AnchoredPosition().x, 2 * 69.2f);
    EXPECT_FLOAT_EQ(Cell(7).transform().AnchoredPosition().y, -69.2f);
    EXPECT_FLOAT_EQ(Cell(7).transform().LocalScale().x, 63.2f / 64.f);
    EXPECT_EQ(field.Content()->gameObject().ChildCount(), 2u + 25u) << "shadow, border and 25 cells";

    // Three cells would have room for (340 - 12) / 3 = 109.3 each, so here the limit of 64 decides
    // and the content narrows to 204.
    auto small = Record(3, {{0, 1}});
    field.StartInit(small->Letters, 3, false, nullptr);
    EXPECT_FLOAT_EQ(field.CellSize(), 64.f);
    EXPECT_FLOAT_EQ(field.Content()->Width(), 3 * 64.f + 2 * 6.f);
    int active = 0;
    // Children 0 and 1 are the shadow and the border, so the count of active cells starts at 2.
    for (std::size_t i = 2; i < field.Content()->gameObject().ChildCount(); ++i)
        active += field.Content()->gameObject().Child(i).ActiveSelf();
    EXPECT_EQ(active, 9) << "cell views 9 to 24 are hidden";
    EXPECT_EQ(field.CellView(9), nullptr);
    EXPECT_EQ(field.Content()->gameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.f);
    EXPECT_EQ(Cell(4).Label()->GetText(), "E");
    EXPECT_EQ(field.GetLetterView(*small->Letters[4]), &Cell(4));
    // Letter 4 is "E" in both records, so the lookup has to go by the letter object and not by its
    // text.
    EXPECT_EQ(field.GetLetterView(*big->Letters[4]), nullptr) << "old entries are unbound";
}

// Cell 0 starts the only word and is therefore shown as an open first letter, while cell 4 belongs
// to no word and is plain. No time is advanced in this test, so each colour must be in place as
// soon as the setter returns.
TEST_F(BoardViews, CellColoursFollowStateAndHighlight) {
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    const auto& style = FirstLetterStyles::GetStyle(0);
    ExpectColor(Cell(0).Background()->Color(), style.TransparentMainColor, "open first letter background");
    ExpectColor(Cell(0).Label()->Color(), style.MainColor, "open first letter text");
    ExpectColor(Cell(4).Background()->Color(), styles.NormalStyle.BackgroundColor, "normal");
    ExpectColor(Cell(4).Border()->Color(), styles.NormalStyle.BackgroundColor, "border follows background");

    data->Letters[1]->SetHighlightingStyle(&style);
    ExpectColor(Cell(1).Background()->Color(), style.LightColor, "highlighted background");
    ExpectColor(Cell(1).Border()->Color(), style.MainColor, "highlighted border");
    ExpectColor(Cell(1).Label()->Color(), styles.NormalStyle.TextColor, "highlighted text");

    // The letter is now both selected and highlighted. The selected look wins: the background is
    // white rather than the style's LightColor, and the text takes MainColor rather than the
    // normal text colour.
    data->Letters[0]->SetState(LetterState::FirstLetterSelected);
    data->Letters[0]->SetHighlightingStyle(&style);
    ExpectColor(Cell(0).Background()->Color(), Color::White(), "selected background");
    ExpectColor(Cell(0).Border()->Color(), style.MainColor, "selected border");
    ExpectColor(Cell(0).Label()->Color(), style.MainColor, "selected text");

    // This letter is inside the word, not at its start, so it changes without the fade that a
    // finished first letter gets.
    data->Letters[2]->SetState(LetterState::Finished);
    ExpectColor(Cell(2).Background()->Color(), styles.CompletedStyle.BackgroundColor, "finished at once");
}

TEST_F(BoardViews, FinishedFirstLetterFadesOverAThirdOfASecond) {
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    const Color from = Cell(0).Background()->Color();
    const Color to = styles.FirstLetterCompletedStyle.BackgroundColor;
    data->Letters[0]->SetState(LetterState::FirstLetterFinished);
    ExpectColor(Cell(0).Background()->Color(), from, "not yet");
    // Halfway through, red must be closer to its target than at the start, while red and green
    // together are still measurably away from it. That rules out both a stalled fade and a jump to
    // the end.
    Advance(0.15);
    const Color mid = Cell(0).Background()->Color();
    EXPECT_LT(std::abs(mid.r - to.r), std::abs(from.r - to.r));
    EXPECT_GT(std::abs(mid.r - to.r) + std::abs(mid.g - to.g), 0.01f);
    // 0.15 + 0.17 = 0.32 s, just past the end of the 0.3 s fade.
    Advance(0.17);
    ExpectColor(Cell(0).Background()->Color(), to, "done after 0.3 s");
    ExpectColor(Cell(0).Label()->Color(), styles.FirstLetterCompletedStyle.TextColor, "text too");
}

TEST_F(BoardViews, WrongTapFlashIsRedThenBack) {
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    const Color original = Cell(4).Background()->Color();
    Cell(4).ShowError();
    Advance(0.1);
    ExpectColor(Cell(4).Background()->Color(), *Color::FromHex("#FE4445"), "peak after 0.1 s");
    Advance(0.3);
    ExpectColor(Cell(4).Background()->Color(), original, "back after 0.4 s");
}

// The flash ends on what the cell shows when it ends, whatever changed while it ran.
struct FlashCase {
    const char* name;
    // The flash rises to red for 0.1 s and returns by 0.4 s, so 0.05 falls in the rise and 0.2 and
    // 0.25 in the return.
    double changeAt; // seconds after the tap; negative: nothing changes
    bool highlight;  // the change: highlight the cell (true) or drop its highlight (false)
    bool startHighlighted;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const FlashCase& c, std::ostream* out) { *out << c.name; }

// The base is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class WrongTapFlash : public BoardViews, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(WrongTapFlash, EndsOnTheCellsCurrentColour) {
    const auto& c = GetParam();
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    const auto& style = FirstLetterStyles::GetStyle(0);
    auto& letter = *data->Letters[4];
    if (c.startHighlighted) letter.SetHighlightingStyle(&style);
    Cell(4).ShowError();
    if (c.changeAt >= 0) {
        Advance(c.changeAt);
        letter.SetHighlightingStyle(c.highlight ? &style : nullptr);
    }
    // Each case is read 0.45 s after the tap, once the 0.4 s flash is over. A change at 0.2 leaves
    // 0.25 to run. The -1 of the unchanged case is raised to 0, so it runs the full 0.45.
    Advance(0.45 - std::max(c.changeAt, 0.0));
    const bool highlighted = letter.HighlightingStyle() != nullptr;
    ExpectColor(Cell(4).Background()->Color(),
                highlighted ? style.LightColor : styles.NormalStyle.BackgroundColor, c.name);
    ExpectColor(Cell(4).Border()->Color(), highlighted ? style.MainColor : styles.NormalStyle.BackgroundColor,
                "border");
}

INSTANTIATE_TEST_SUITE_P(Board, WrongTapFlash,
                         ::testing::Values(FlashCase{"NothingChanges", -1, false, true},
                                           FlashCase{"HighlightDroppedWhileRed", 0.05, false, true},
                                           FlashCase{"HighlightDroppedWhileFading", 0.2, false, true},
                                           FlashCase{"HighlightedWhileFading", 0.25, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardViews, RowsFollowWordStates) {
    auto data = Record(3, {{0, 1, 2}, {0, 3, 6}, {0, 4, 8}});
    for (const auto& w : data->Words)
        w->FirstLetterStyle = &FirstLetterStyles::GetStyle(3);
    words.SetWords({data->Words.begin(), data->Words.end()});
    const QuadrixWordStyles wordStyles;
    ASSERT_NE(words.Row(2), nullptr);
    EXPECT_EQ(words.Row(1)->Label()->GetText(), "ADG");
    EXPECT_LT(words.Row(1)->transform().AnchoredPosition().y, words.Row(0)->transform().AnchoredPosition().y);
    data->Words[0]->SetState(WordState::Selected);
    ExpectColor(words.Row(0)->Background()->Color(), FirstLetterStyles::GetStyle(3).MainColor,
                "selected row");
    EXPECT_FLOAT_EQ(words.Row(0)->transform().LocalScale().x, wordStyles.HighlightedStyle.Scale);
    data->Words[1]->SetState(WordState::Finished);
    EXPECT_TRUE(words.Row(1)->CrossedOut());
    EXPECT_FALSE(words.Row(2)->CrossedOut());

    // One word remains and takes row 0. Word 0 must no longer be found, although a row 0 still
    // exists, because the lookup goes by word and not by position.
    words.SetWords({data->Words[2]});
    EXPECT_EQ(words.Row(1), nullptr);
    EXPECT_EQ(words.GetWordView(*data->Words[0]), nullptr);
    data->Words[0]->SetState(WordState::Normal); // the old row no longer listens
    words.Clear();
    EXPECT_EQ(words.Row(0), nullptr);
}

TEST_F(BoardViews, LetterCopiesLineUpOverTheWord) {
    auto data = Record(3, {{0, 1, 2}, {8, 7}});
    words.SetWords({data->Words[0]});
    auto* row = words.Row(0);
    auto copies = row->GetLettersCopies();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[1]->gameObject().GetComponent<Engine::Text>()->GetText(), "B");
    EXPECT_LT(copies[0]->Position().x, copies[2]->Position().x);
    row->DIsableLettersCopiesGroup();
    EXPECT_FALSE(row->gameObject().GetComponentInChildren<Engine::HorizontalLayoutGroup>(true)->Enabled());
    // The row now shows the two-letter word "IH". The copies must follow the new word, with none
    // left over from the three-letter one.
    words.SetWords({data->Words[1]});
    EXPECT_EQ(words.Row(0)->GetLettersCopies().size(), 2u);
}

TEST_F(BoardViews, FoundWordsLettersFlyIntoTheirCells) {
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    words.SetWords({data->Words[0]});
    auto* row = words.Row(0);
    const auto copies = row->GetLettersCopies();
    auto* group = row->gameObject().GetComponentInChildren<Engine::HorizontalLayoutGroup>(true);
    std::vector<std::size_t> landed;
    int allLanded = 0;
    // The targets are the cells passed in, here the diagonal 0, 4, 8, and not the cells of the
    // word itself. The callbacks write to locals of this test, which have to live until the flight
    // ends.
    row->FlyLetters(
        {&Cell(0), &Cell(4), &Cell(8)}, [&](std::size_t i) { landed.push_back(i); }, [&] { ++allLanded; });
    EXPECT_TRUE(group->Enabled()) << "the letters line up over the word for a frame";
    Frames(1);
    // With the layout group off, it no longer holds the copies in their line, and each can move on
    // its own.
    EXPECT_FALSE(group->Enabled());
    // Take-off is after the one frame above, and these steps reach 0.45, 0.55 and 0.75 s of
    // flight. Letter 0 lands between the first two and letters 1 and 2 between the last two, so
    // the landings are staggered.
    Advance(0.45);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(copies[0]->gameObject().ActiveSelf());
    Advance(0.1);
    EXPECT_EQ(landed, (std::vector<std::size_t>{0})) << "the first letter lands 0.5 s after take-off";
    EXPECT_FALSE(copies[0]->gameObject().ActiveSelf()) << "hidden once landed";
    EXPECT_TRUE(copies[1]->gameObject().ActiveSelf());
    Advance(0.2);
    EXPECT_EQ(landed, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(allLanded, 1);
    EXPECT_NEAR(copies[2]->Position().x, Cell(8).TextTransform().Position().x, 1e-3);
    EXPECT_NEAR(copies[2]->Position().y, Cell(8).TextTransform().Position().y, 1e-3);
    // The final size follows the cell's own scale. A 3 x 3 grid has cells of the full 64 units, so
    // that scale is 1 and the copy ends at 1.47.
    EXPECT_NEAR(copies[2]->LocalScale().x, 1.47f * Cell(8).transform().LocalScale().x, 1e-4);
}

TEST_F(BoardViews, ComplexityBadge) {
    indicator.Init(LevelComplexity::Easy);
    EXPECT_FALSE(indicator.gameObject().FindChild("_content")->ActiveSelf());
    indicator.SetTranslator([](const std::string& key) { return "[" + key + "]"; });
    indicator.Init(LevelComplexity::VeryHard);
    auto* content = indicator.gameObject().FindChild("_content");
    EXPECT_TRUE(content->ActiveSelf());
    // The brackets show that the text came through the translator, and "veryhard" is the key it
    // was asked for.
    EXPECT_EQ(content->FindChild("_text")->GetComponent<Engine::Text>()->GetText(), "[veryhard]");
    ExpectColor(content->GetComponent<Engine::Image>()->Color(), *Color::FromHex("#FF453A"), "tint");
}

TEST_F(BoardViews, GridCopyCarriesTheCellsAndFrame) {
    auto data = Record(3, {{0, 1, 2}});
    field.StartInit(data->Letters, 3, false, nullptr);
    Engine::GameObject* copy = field.GetFieldCopy().Take<Engine::GameObject>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &field.gameObject());
    // The win window tests look up the same two child names on the grid they receive and expect
    // both to turn white, so renaming them affects that animation too.
    EXPECT_NE(copy->FindChild("border"), nullptr);
    EXPECT_NE(copy->FindChild("shadow"), nullptr);
    std::vector<QuadrixLetterView*> cells;
    copy->GetComponentsInChildren(cells);
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[4]->gameObject().FindChild("text")->GetComponent<Engine::Text>()->GetText(), "E");
}

// The level reads "cat", "xox", "dog" from top to bottom, with CAT in the first row and DOG in the
// last. The gameplay object is a local, so it is destroyed before the fixture's views, whose
// pointers it was given.
TEST_F(BoardViews, PlayingThroughRealTaps) {
    auto env = std::make_shared<VxCore::GameplayStrategy::DefaultGameplayEnvironment>();
    QuadrixGameplay gameplay(env);
    QuadrixLevelInfo info("L", "catxoxdog", 3, {{0, 1, 2}, {6, 7, 8}});
    info.Normalize("L");
    gameplay.Init(info, nullptr, nullptr, nullptr, false);
    gameplay.InitQuadrix(nullptr, &field, &words, &indicator);
    // Only a screen point is passed on, so the tap goes to whatever takes input there, as a
    // player's would. Each tap is followed by one frame.
    const auto tap = [&](Engine::Component& target) {
        Engine::Input::Tap(target.transform().ScreenRect().Center());
        Frames(1);
    };
    auto& progress = *gameplay.ProgressData();
    EXPECT_EQ(words.Row(0)->Label()->GetText(), "CAT");
    tap(Cell(4)); // on the down-right line: wrong
    EXPECT_EQ(progress.Mistakes, 1);
    // Cell 2 is the last letter of CAT. That one tap finishes the whole word, including letter 1,
    // which was never tapped, and moves the current letter on to 6, the start of DOG.
    tap(Cell(2));
    Advance(0.8);
    EXPECT_EQ(progress.Words[0]->State(), WordState::Finished);
    EXPECT_EQ(progress.Letters[1]->State(), LetterState::Finished);
    EXPECT_EQ(progress.CurrentLetterData, progress.Letters[6]);
    tap(*words.Row(0));
    tap(Cell(8));
    Advance(0.8);
    EXPECT_TRUE(progress.Finished);
}

} // namespace
} // namespace Quadrix
