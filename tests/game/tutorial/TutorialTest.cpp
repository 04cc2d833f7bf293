/*
 * Plays the tutorial on a 4 x 4 level with simulated taps and simulated time, and checks which
 * step, message, hand target and tappable element result. The fixture copies a window with the
 * board and the overlay from a prototype, and Start then wires a TutorialQuadrixGameplay to the
 * field, the word rows and the controller. On level index 0 without progress the path is info
 * page, first letter, word, second cell, closing message. On a later level, or with a word already
 * found, the controller goes straight to step 5, where a hand appears after three idle seconds.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Localization/Texts.h"
#include "game/Templates/Tutorial/TutorialTemplates.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialHand.h"
#include "game/Tutorial/TutorialQuadrixGameplay.h"
#include "game/Windows/GameWindow/QuadrixBoardTemplates.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/WinWindow/IGameFlow.h"
#include "tests/support/SceneFixture.h"

namespace Quadrix {
namespace {

// Stands in for the game's flow and supplies the level index alone. Index 0 leads to the guided
// steps; tests of the later behaviour set it to 1 before calling Start.
class LevelFlow final : public IGameFlow {
public:
    std::int32_t GetCurrentLangLevelIndex() override { return levelIndex; }
    void StartLevel() override {}
    void StartTutor() override {}
    void ShowMainWindow(std::function<void()>) override {}
    VxCore::Gifts::GiftManager* GiftManager() override { return nullptr; }
    std::int32_t levelIndex = 0;
};

// A 4 x 4 level whose first letter (cell 0) begins SEA (down), SUN (right) and SET (diagonal);
// cell 3 begins a fourth word.
//   S U N O
//   E E X X
//   A X T X
//   X X X X
QuadrixLevelInfo Level() {
    // A cell's index is row * 4 + column, so a step of 1 goes right, 4 goes down and 5 goes
    // diagonally: {0, 5, 10} reads S, E, T. The last word, {3, 7}, shares no cell with the others.
    return QuadrixLevelInfo("L", "SUNOEEXXAXTXXXXX", 4, {{0, 4, 8}, {0, 1, 2}, {0, 5, 10}, {3, 7}});
}

class TutorialTest : public SceneFixture {
protected:
    void SetUp() override {
        IGameFlow::SetCurrent(flow);
        // The two step texts keep their {0} placeholder so that a test can see what was filled in,
        // as in "Tap S". Other keys come back unchanged.
        VxCore::Localization::Texts::SetTranslator([](const std::string& key) {
            if (key == "tutor_step1_text") return std::string("Tap {0}");
            if (key == "tutor_step2_text") return std::string("Choose {0}");
            return key;
        });
        // Built detached and copied, as a window template is.
        auto prototype = Engine::GameObject::Make("TutorialWindow");
        prototype->transform().Stretch();
        QuadrixBoardTemplates::BuildFieldView(*prototype);
        QuadrixBoardTemplates::BuildWordsView(*prototype);
        TutorialTemplates::BuildTutorialOverlay(*prototype);
        // From here on the tests work with the copy. The components below are looked up in it and
        // not in the prototype, which is local to this method.
        window = &Engine::Instantiate(*prototype);
        field = window->GetComponentInChildren<QuadrixFieldView>();
        words = window->GetComponentInChildren<QuadrixWordsView>();
        controller = window->GetComponentInChildren<TutorialController>();
    }
    void TearDown() override {
        IGameFlow::SetCurrent(nullptr);
        VxCore::Localization::Texts::SetTranslator(nullptr);
    }

    // Begins a game on the prepared window; without saved progress the level starts fresh. The
    // controller is attached before InitQuadrix and StartTutorial. Any change to flow->levelIndex
    // has to come before this call, as the tests do it.
    void Start(const QuadrixLevelData* saved = nullptr) {
        gameplay = std::make_shared<TutorialQuadrixGameplay>();
        gameplay->Init(Level(), saved, nullptr, nullptr, false);
        gameplay->InitTutorQuadrix(controller);
        gameplay->InitQuadrix(nullptr, field, words, nullptr);
        gameplay->StartTutorial();
        Frames(2); // the grid lays itself out
    }
    Engine::GameObject& Object(const char* name) const { return *window->FindChild(name); }
    bool Shown(const char* name) const { return Object(name).ActiveInHierarchy(); }
    // A finger's tap at the centre of the element, through the normal routing.
    void Tap(Engine::RectTransform& rect) {
        Engine::Input::Tap(rect.ScreenRect().Center());
        Frames(1);
    }
    Engine::RectTransform& Cell(int i) const { return field->CellView(i)->transform(); }
    // Usable only once the row exists, because the result of words->Row is dereferenced. Before a
    // letter is selected it is null, so tests for a missing row ask words directly.
    Engine::RectTransform& Row(int i) const { return words->Row(i)->transform(); }
    QuadrixGameplayProgressData& Progress() const { return *gameplay->ProgressData(); }
    Windows::TutorialHand& Hand() const { return *window->GetComponentInChildren<Windows::TutorialHand>(); }
    bool HandShown() const { return Object("_hand").ActiveSelf(); }
    void CloseInfoPage() { Tap(Object("_tutorialQuadrixInfoPage").FindChild("_button")->transform()); }
    std::string Text(const char* name) const { return Object(name).GetComponent<Engine::Text>()->GetText(); }

    std::shared_ptr<LevelFlow> flow = std::make_shared<LevelFlow>();
    Engine::GameObject* window = nullptr;
    QuadrixFieldView* field = nullptr;
    QuadrixWordsView* words = nullptr;
    TutorialController* controller = nullptr;
    std::shared_ptr<TutorialQuadrixGameplay> gameplay;
};

// Follows the state through step 0 (page open), step 1 (waiting for the letter) and the first tap.
// Three words begin at cell 0, so the tap selects the letter and offers three rows, but leaves the
// current word null for the player to choose.
TEST_F(TutorialTest, FirstLaunchSelectsNothingUntilThePageClosesAndTheFirstLetterIsTapped) {
    Start();
    EXPECT_TRUE(Shown("_tutorialQuadrixInfoPage"));
    EXPECT_EQ(controller->TutorialStep(), 0);
    EXPECT_EQ(Progress().CurrentLetterData, nullptr);
    EXPECT_TRUE(Progress().CurrentWordsData.empty());
    EXPECT_EQ(words->Row(0), nullptr);
    for (const auto& cell : Progress().Letters)
        EXPECT_FALSE(cell->Highlighted());

    CloseInfoPage();
    EXPECT_FALSE(Shown("_tutorialQuadrixInfoPage"));
    EXPECT_EQ(controller->TutorialStep(), 1);
    EXPECT_EQ(Text("_tutorStep1Text"), "Tap S");
    EXPECT_TRUE(Shown("_tutorStep1Obj"));
    EXPECT_TRUE(Shown("_tutorialBlockPlane"));
    EXPECT_EQ(controller->HandTarget(), &Cell(0));
    EXPECT_EQ(Progress().CurrentLetterData, nullptr);
    EXPECT_EQ(words->Row(0), nullptr);

    Tap(Cell(0));
    EXPECT_EQ(Progress().CurrentLetterData, Progress().Letters[0]);
    EXPECT_EQ(Progress().CurrentWordData, nullptr);
    EXPECT_EQ(Progress().CurrentWordsData.size(), 3u);
    EXPECT_EQ(Progress().HighlightedLetters.size(), 1u);
    EXPECT_NE(words->Row(2), nullptr);
}

// Sorted, the words are SEA, SET, SUN, so the hint names SUN. The rows keep the level's order SEA,
// SUN, SET, which puts SUN at index 1: the target follows the word and not the last row.
TEST_F(TutorialTest, StepTwoPointsAtTheAlphabeticallyLastWordOfTheLetter) {
    Start();
    CloseInfoPage();
    Tap(Cell(0));
    EXPECT_EQ(controller->TutorialStep(), 2);
    EXPECT_EQ(Text("_tutorStep2Text"), "Choose SUN");
    EXPECT_FALSE(Shown("_tutorStep1Obj"));
    EXPECT_TRUE(Shown("_tutorStep2Obj"));
    EXPECT_EQ(controller->HandTarget(), &Row(1)); // SEA, SUN, SET in level order
}

TEST_F(TutorialTest, TheBlockPlaneLetsOnlyTheTargetBeTapped) {
    Start();
    CloseInfoPage();
    // Asks the scene which button a tap at the centre would reach, without tapping, so the
    // tutorial's state stays as it is.
    const auto targetOf = [this](Engine::RectTransform& rect) {
        return scene.TapTargetAt(rect.ScreenRect().Center());
    };
    EXPECT_EQ(targetOf(Cell(1)), nullptr);
    EXPECT_EQ(targetOf(Cell(3)), nullptr);
    EXPECT_EQ(targetOf(Cell(0)), Cell(0).gameObject().GetComponent<Engine::Button>());
    // The step's target carries its own canvas with an overriding sorting order, which lifts it
    // above the block plane. The override must end with the step, or the cell would stay tappable
    // during the next one.
    auto* canvas = Cell(0).gameObject().GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 19);

    Tap(Cell(3)); // swallowed by the plane
    EXPECT_EQ(controller->TutorialStep(), 1);
    EXPECT_EQ(Progress().CurrentLetterData, nullptr);

    Tap(Cell(0));
    // The cell is back in the board's layer; now only the row is let through.
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_EQ(targetOf(Cell(0)), nullptr);
    EXPECT_EQ(targetOf(Row(0)), nullptr);
    // Row 0 is SEA, a real word of this letter, yet the plane swallows the tap because step 2
    // waits for SUN.
    Tap(Row(0));
    EXPECT_EQ(Progress().CurrentWordData, nullptr);
    EXPECT_EQ(targetOf(Row(1)), Row(1).gameObject().GetComponent<Engine::Button>());
}

TEST_F(TutorialTest, GuidedStepsEndWithTheClosingMessageAndFreePlay) {
    Start();
    CloseInfoPage();
    Tap(Cell(0));
    Tap(Row(1));
    EXPECT_EQ(controller->TutorialStep(), 3);
    EXPECT_EQ(Progress().CurrentWordData->Word, "SUN");
    EXPECT_EQ(controller->HandTarget(), &Cell(1)); // the word's second cell
    EXPECT_TRUE(Shown("_tutorStep3Obj"));
    EXPECT_FALSE(Shown("_tutorStep2Obj"));

    // One tap on the second cell is enough to complete SUN. The controller goes from step 3 to 5,
    // and the closing message, although named step 4, is shown while TutorialStep is already 5.
    Tap(Cell(1));
    EXPECT_EQ(controller->TutorialStep(), 5);
    EXPECT_FALSE(Shown("_tutorStep3Obj"));
    EXPECT_TRUE(Shown("_tutorStep4Obj"));
    EXPECT_FALSE(Shown("_tutorialBlockPlane"));
    // The word's state is read only after 0.8 s, leaving time for the change to Finished to take
    // place.
    Advance(0.8);
    EXPECT_EQ(Progress().Words[1]->State(), WordState::Finished);

    Tap(Object("_tutorStep4Button").transform());
    EXPECT_FALSE(Shown("_tutorStep4Obj"));
    EXPECT_EQ(controller->TutorialStep(), 5);
}

TEST_F(TutorialTest, ResumingWithAWordFoundSkipsTheGuidedStepsAndWatchesIdleness) {
    QuadrixLevelData saved;
    {
        // Makes the saved progress with a game that has no views. Cells 1 and 2 are the U and N of
        // SUN; cell 0 is left unfinished because SEA and SET still need it. Serialize puts the
        // result into a value that outlives this block.
        auto earlier = std::make_shared<TutorialQuadrixGameplay>();
        earlier->Init(Level(), nullptr, nullptr, nullptr, false);
        for (std::int32_t i : {1, 2})
            earlier->ProgressData()->Letters[i]->SetState(LetterState::Finished);
        saved = earlier->ProgressData()->Serialize();
    }
    Start(&saved);
    EXPECT_FALSE(Shown("_tutorialQuadrixInfoPage"));
    EXPECT_EQ(controller->TutorialStep(), 5);
    EXPECT_NE(Progress().CurrentLetterData, nullptr);
    // Just past the three idle seconds. The level index is still 0 here, so it is the found word
    // that turns the guided steps off.
    Advance(3.2);
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(Shown("_tutorialBlockPlane"));
}

TEST_F(TutorialTest, SecondLevelShowsNoPageAndTheHandAfterThreeIdleSeconds) {
    flow->levelIndex = 1;
    Start();
    EXPECT_FALSE(Shown("_tutorialQuadrixInfoPage"));
    EXPECT_EQ(controller->TutorialStep(), 5);
    // The start selects SEA, the first word of the first letter: its line begins at cell 4.
    ASSERT_EQ(Progress().CurrentWordData->Word, "SEA");
    // The two advances enclose the limit: nothing at 2.9 s, the hand at 3.1 s. It points at the
    // second cell of the selected word, since the first is the letter already chosen.
    Advance(2.9);
    EXPECT_FALSE(HandShown());
    Advance(0.2);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(controller->HandTarget(), &Cell(4));
    EXPECT_EQ(Hand().Target(), &Cell(4));

    // Any tap hides it and starts counting again.
    Tap(Row(1));
    EXPECT_FALSE(HandShown());
    Advance(2.5);
    EXPECT_FALSE(HandShown());
    Advance(0.6);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(controller->HandTarget(), &Cell(1));
}

TEST_F(TutorialTest, WithNoHeartsLeftTheIdleHandStaysAway) {
    flow->levelIndex = 1;
    Start();
    Progress().Hearts = 0;
    // Longer than the three seconds after which the hand would come with hearts left.
    Advance(4);
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, TheHandFadesInSlidingToItsTargetThenKeepsPressing) {
    flow->levelIndex = 1;
    Start();
    auto& hand = Object("_hand");
    auto& group = *hand.GetComponent<Engine::CanvasGroup>();
    // Later moments are absolute times from here, so rounding in single steps does not add up over
    // the sequence.
    const double shownAt = runtime.Time();
    controller->ShowHand(&Cell(6), false);
    const auto at = [&](double t) { AdvanceTo(shownAt + t); };
    at(0.45);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(hand.transform().AnchoredPosition(), (Engine::Vector2{30, -40}));
    at(0.95);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(hand.transform().AnchoredPosition(), (Engine::Vector2{0, 0}));
    // Presses from 1.4 s: 0.2 s down, 0.2 s up, 1.3 s still, again and again.
    at(1.4);
    EXPECT_FLOAT_EQ(hand.transform().LocalScale().x, 1);
    // Halfway down the scale is 0.9, at 1.6 s it is 0.8 and at 1.8 s back to 1. One cycle lasts
    // 0.2 + 0.2 + 1.3 = 1.7 s, so the second press starts at 3.1 s and is fully down at 3.3 s.
    at(1.5);
    EXPECT_NEAR(hand.transform().LocalScale().x, 0.9f, 1e-3);
    at(1.6);
    EXPECT_NEAR(hand.transform().LocalScale().x, 0.8f, 1e-3);
    at(1.8);
    EXPECT_NEAR(hand.transform().LocalScale().x, 1, 1e-3);
    at(3.1);
    EXPECT_FLOAT_EQ(hand.transform().LocalScale().x, 1);
    at(3.3);
    EXPECT_NEAR(hand.transform().LocalScale().x, 0.8f, 1e-3);
    // The fingertip stands on the target's centre.
    const Engine::Rect cell = Cell(6).ScreenRect();
    const Engine::Vector2 tip = Hand().transform().Position();
    EXPECT_NEAR(tip.x, cell.Center().x, 1e-3);
    // Position and ScreenRect measure y from opposite edges of the screen, so one of them is
    // subtracted from the screen height before they are compared.
    EXPECT_NEAR(scene.ScreenSize().y - tip.y, cell.Center().y, 1e-3);
}

TEST_F(TutorialTest, InfoPagePartsPopInOneAfterAnother) {
    Start();
    auto& page = Object("_tutorialQuadrixInfoPage");
    std::vector<Engine::CanvasGroup*> parts;
    for (const char* name : {"part1", "part2", "part3"})
        parts.push_back(page.FindChild(name)->GetComponent<Engine::CanvasGroup>());
    // The three samples catch the stagger: at first no part is visible, then the first is complete
    // while the second is on its way and the third has not begun, and finally all have full
    // opacity and size.
    Advance(0.65);
    for (auto* part : parts)
        EXPECT_FLOAT_EQ(part->Alpha(), 0);
    EXPECT_FLOAT_EQ(parts[0]->transform().LocalScale().x, 0.5f);
    Advance(0.4); // 1.05 s
    EXPECT_FLOAT_EQ(parts[0]->Alpha(), 1);
    EXPECT_GT(parts[1]->Alpha(), 0);
    EXPECT_FLOAT_EQ(parts[2]->Alpha(), 0);
    Advance(0.4); // 1.45 s
    for (auto* part : parts) {
        EXPECT_FLOAT_EQ(part->Alpha(), 1);
        EXPECT_FLOAT_EQ(part->transform().LocalScale().x, 1);
    }
}

} // namespace
} // namespace Quadrix
