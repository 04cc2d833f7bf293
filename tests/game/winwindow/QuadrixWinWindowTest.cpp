#include "game/Windows/WinWindow/QuadrixWinWindow.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "framework/AppData/AppData.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Localization/Texts.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"
#include "game/Templates/WinWindow/WinWindowTemplates.h"
#include "game/Windows/WinWindow/IGameFlow.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempStore.h"

#include <set>

namespace Quadrix {
namespace {

using VxCore::AppData;

// Records what the window asks of the application.
class RecordingFlow final : public IGameFlow {
public:
    std::int32_t GetCurrentLangLevelIndex() override { return levelIndex; }
    void StartLevel() override { ++startLevel; }
    void StartTutor() override { ++startTutor; }
    // The callback is dropped and never run, so a test sees only that the main window was asked
    // for.
    void ShowMainWindow(std::function<void()>) override { ++mainWindow; }
    VxCore::Gifts::GiftManager* GiftManager() override { return gifts; }

    std::int32_t levelIndex = 0;
    int startLevel = 0, startTutor = 0, mainWindow = 0;
    // Null means that the game has no gifts. A test that wants them has to set this before it
    // opens the window.
    VxCore::Gifts::GiftManager* gifts = nullptr;
};

class QuadrixWinWindowTest : public SceneFixture {
protected:
    // The order matters: the template must be registered before Load asks for it by name, and the
    // flow and translator are in place before the window exists.
    void SetUp() override {
        IGameFlow::SetCurrent(flow);
        VxCore::Localization::Texts::SetTranslator([](const std::string& key) { return "[" + key + "]"; });
        RegisterWinWindowTemplates();

        // Where the grid copy starts: inside the game window, off-centre.
        auto& game = Engine::GameObject::Create("GameWindow");
        game.transform().Stretch();
        auto& field = game.AddChild("_content");
        field.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        field.transform().SetPivot({0.5f, 1});
        field.transform().SetAnchoredPosition({0, -170});
        field.transform().SetSizeDelta({300, 300});
        for (const char* part : {"shadow", "border"}) {
            auto& image = field.AddChild(part).AddComponent<Engine::Image>();
            // The tint is far from white on purpose, so the opening's change to white can be seen
            // in the checks.
            image.SetColor({0.2f, 0.2f, 0.3f, 0.1f});
        }
        gameField = &field;

        window = Engine::Instantiate(*Engine::Resources::Load("QuadrixWinWindow"))
                     .GetComponent<QuadrixWinWindow>();
        // A fixed seed makes the random choice of praise the same in each run.
        window->SetRandomSeed(7);
        Frames(1);
    }
    void TearDown() override {
        IGameFlow::SetCurrent(nullptr);
        VxCore::Localization::Texts::SetTranslator(nullptr);
        Engine::Resources::Clear();
    }

    // Runs frames until engine time reaches t (seconds since the window opened).
    void AdvanceTo(double t) { SceneFixture::AdvanceTo(openedAt + t); }
    // The smallest useful level: a 2 x 2 grid with one word. Each call starts a new record and
    // with it a new time count.
    std::shared_ptr<QuadrixGameplayProgressData> Record() {
        auto record = std::make_shared<QuadrixGameplayProgressData>(3);
        record->GenerateByLevelInfo(QuadrixLevelInfo("L", "ABCD", 2, {{0, 1}}), -1);
        return record;
    }
    // Opens the window the way the rules engine does: Show (Open) and then Init.
    void OpenWithField() {
        openedAt = runtime.Time();
        window->Open([this] { ++opened; });
        window->Init(gameField, Record());
    }
    // The name must exist in the window's template, because the pointer is dereferenced unchecked.
    Engine::GameObject& Object(const char* name) const { return *window->gameObject().FindChild(name); }
    template <typename T> T& Part(const char* name) const { return *Object(name).GetComponent<T>(); }
    // Asks the scene which object would take a tap at the button's centre. The answer is false
    // when something else takes it or nothing does, even if the button itself is visible.
    bool Tappable(const char* name) const {
        auto& rect = window->gameObject().FindChild(name)->transform();
        return scene.TapTargetAt(rect.ScreenRect().Center()) == &Part<Engine::Button>(name);
    }

    TempStore store;
    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
    QuadrixWinWindow* window = nullptr;
    Engine::GameObject* gameField = nullptr;
    double openedAt = 0;
    int opened = 0;
};

struct TutorCase {
    std::int32_t indexAfterLevel;
    bool tutorFinished;
};

class TutorFinishedByLevelIndex : public QuadrixWinWindowTest,
                                  public ::testing::WithParamInterface<TutorCase> {};

// Index 1 still counts as being in the tutorial and 2 is the first value past it. The flag is read
// right after opening, before any frame has run, so it does not depend on the animation. The next
// button then starts a level or the tutorial to match.
TEST_P(TutorFinishedByLevelIndex, SetOnlyOnceTheIndexPassesOne) {
    flow->levelIndex = GetParam().indexAfterLevel;
    OpenWithField();
    EXPECT_EQ(AppData::TutorFinished(), GetParam().tutorFinished);

    window->NextButtonClick();
    EXPECT_EQ(flow->startLevel, GetParam().tutorFinished ? 1 : 0);
    EXPECT_EQ(flow->startTutor, GetParam().tutorFinished ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(WinWindow, TutorFinishedByLevelIndex,
                         ::testing::Values(TutorCase{1, false}, TutorCase{2, true}, TutorCase{5, true}));

TEST_F(QuadrixWinWindowTest, PraiseIsOneOfSevenKeysChosenEvenly) {
    std::set<std::string> seen;
    // With seven equally likely keys, the chance that 300 draws miss one is about 7 * (6/7)^300,
    // or roughly 6e-20. Comparing whole sets also catches a key outside the seven.
    for (int i = 0; i < 300; ++i) {
        window->Init(nullptr, Record());
        seen.insert(Part<Engine::Text>("_title").GetText());
    }
    std::set<std::string> expected;
    for (int n = 1; n <= 7; ++n)
        expected.insert("[phrases_praise" + std::to_string(n) + "]");
    EXPECT_EQ(seen, expected);
}

TEST_F(QuadrixWinWindowTest, TimeCountsWholeSecondsSinceTheLatestStartOfTheRecord) {
    Frames(600); // ten seconds of an earlier attempt
    auto record = Record();
    Frames(1800);
    record->GenerateByLevelInfo(QuadrixLevelInfo("L", "ABCD", 2, {{0, 1}}), 2); // restarted
    // At 60 frames a second this is 59.9 s after the restart, which shows as 59 because part
    // seconds are cut off. Twelve more frames make 60.1 s. Counted from the first start, 30 s
    // earlier, the text would be 89. Staying six frames off the full second keeps rounding out of
    // the result.
    Frames(3594);
    window->Init(nullptr, record);
    EXPECT_EQ(Part<Engine::Text>("_timeField").GetText(), "59 s");

    Frames(12);
    window->Init(nullptr, record);
    EXPECT_EQ(Part<Engine::Text>("_timeField").GetText(), "60 s");
}

TEST_F(QuadrixWinWindowTest, GridCopyMovesIntoTheWindowAfterOneFrameWhereItStood) {
    // The screen rectangle is compared because the parent changes. A local position could stay the
    // same while the grid jumps on screen.
    const Engine::Rect before = gameField->transform().ScreenRect();
    OpenWithField();
    EXPECT_FALSE(gameField->IsDescendantOf(window->gameObject()));
    Frames(1);
    auto& parent = *window->gameObject().FindChild("_gameFieldParent");
    EXPECT_EQ(gameField->Parent(), &parent);
    const Engine::Rect after = gameField->transform().ScreenRect();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
    EXPECT_NEAR(after.height, before.height, 1e-3);
}

TEST_F(QuadrixWinWindowTest, OpeningPlaysItsStepsAtTheirTimes) {
    OpenWithField();
    auto& white = Part<Engine::CanvasGroup>("_whiteBackground");
    auto& blue = Part<Engine::CanvasGroup>("_blueBackground");
    auto& shine = Part<Engine::CanvasGroup>("_shineGroup");
    auto& title = Part<Engine::Text>("_title");
    auto& field = gameField->transform();
    EXPECT_EQ(white.Alpha(), 0);
    EXPECT_EQ(title.Color().a, 0);
    EXPECT_FALSE(Object("_giftProgressView").ActiveSelf());

    // The sequence starts after a delay of 0.05 s. The checks at 0.28 and 0.32 enclose the end of
    // the white fade at 0.3 s, which is also when the open callback runs.
    AdvanceTo(0.05 + 0.28);
    EXPECT_EQ(opened, 0);
    EXPECT_GT(white.Alpha(), 0.5f);
    AdvanceTo(0.05 + 0.32);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(white.Alpha(), 1);
    EXPECT_TRUE(Part<Engine::ParticleEffect>("_confetti").IsPlaying());
    EXPECT_LT(blue.Alpha(), 0.2f);

    // Steps are checked a few frames away from their edges: a frame is 1/60 s.
    AdvanceTo(0.05 + 0.37);
    // The grid has not begun to shrink yet. Its move to y = 0 and its shrinking to 0.75 are over
    // by the check at 1.04.
    EXPECT_FLOAT_EQ(field.LocalScale().x, 1);
    AdvanceTo(0.05 + 0.80);
    EXPECT_NEAR(shine.Alpha(), 0, 1e-6);
    EXPECT_FLOAT_EQ(blue.Alpha(), 1);
    AdvanceTo(0.05 + 1.04);
    EXPECT_FLOAT_EQ(field.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(field.LocalScale().x, 0.75f);
    EXPECT_EQ(gameField->FindChild("border")->GetComponent<Engine::Image>()->Color(), Engine::Color::White());
    EXPECT_EQ(gameField->FindChild("shadow")->GetComponent<Engine::Image>()->Color(), Engine::Color::White());
    EXPECT_GT(shine.Alpha(), 0);
    EXPECT_NEAR(title.Color().a, 0, 1e-6);
    AdvanceTo(0.05 + 1.39);
    EXPECT_FLOAT_EQ(shine.Alpha(), 1);
    EXPECT_FLOAT_EQ(title.Color().a, 1);
    EXPECT_EQ(title.Color().WithAlpha(1), Engine::Color::White()); // the colour is kept
}

// Opacity as drawn: the graphic's own alpha times every opacity group above it.
float ShownAlpha(const Engine::Graphic& graphic) {
    float alpha = graphic.Color().a;
    // The walk starts at the graphic's own object, so a group placed there counts as well. A
    // graphic at 0.5 under a group at 0.5 is drawn at 0.25.
    for (const auto* o = &graphic.gameObject(); o; o = o->Parent())
        if (const auto* group = o->GetComponent<Engine::CanvasGroup>()) alpha *= group->Alpha();
    return alpha;
}

TEST_F(QuadrixWinWindowTest, OnlyTheWhiteBackdropAndTheGridShowWhileTheBackdropFadesIn) {
    OpenWithField();
    // All three moments lie before the white backdrop is opaque at 0.35 s. Anything else visible
    // by then would show through it.
    for (const double t : {0.0, 0.05 + 0.1, 0.05 + 0.28}) {
        AdvanceTo(t);
        std::vector<Engine::Graphic*> graphics;
        window->gameObject().GetComponentsInChildren(graphics);
        for (const auto* graphic : graphics) {
            const auto& object = graphic->gameObject();
            if (&object == &Object("_whiteBackground")) continue;
            // The grid is moved into the window after the first frame, so from the second moment
            // on its graphics are among those collected. They are recognised by walking up their
            // parents.
            bool inGrid = false;
            for (const auto* o = &object; o; o = o->Parent())
                inGrid = inGrid || o == gameField;
            if (inGrid) continue;
            EXPECT_EQ(ShownAlpha(*graphic), 0) << object.Name() << " shows at " << t << " s";
        }
    }
}

TEST_F(QuadrixWinWindowTest, StarsAndTimeComeInWithTheTitle) {
    OpenWithField();
    auto& stars = *Object("stars").GetComponent<Engine::Text>();
    auto& time = Part<Engine::Text>("_timeField");
    AdvanceTo(0.05 + 1.04);
    // The drawn opacity is read rather than the text's own, so the test holds whether the texts
    // fade by colour or through a group above them.
    EXPECT_NEAR(ShownAlpha(stars), 0, 1e-6);
    EXPECT_NEAR(ShownAlpha(time), 0, 1e-6);
    AdvanceTo(0.05 + 1.39);
    EXPECT_FLOAT_EQ(ShownAlpha(stars), 1);
    EXPECT_FLOAT_EQ(ShownAlpha(time), 1);
}

TEST_F(QuadrixWinWindowTest, ButtonsTakeTapsOnlyOnceTheGiftAnimationEnded) {
    auto& gifts = Engine::GameObject::Create("Gifts").AddComponent<VxCore::Gifts::GiftManager>();
    gifts.Init(true);
    gifts.SetConfig(R"({"stages":[{"l":4,"p":10,"t":0,"c":2}]})");
    // Index 2 is short of the stage's level 4, so the bar moves without a gift being due.
    AppData::SetTotalLevelIndex(2);
    flow->gifts = &gifts;
    OpenWithField();

    // The bar animation (0.3 + 0.3 + 0.15 s) follows the title at 1.35 s.
    AdvanceTo(0.05 + 1.35 + 0.7);
    EXPECT_TRUE(Object("_giftProgressView").ActiveSelf());
    EXPECT_FALSE(Tappable("_nextButton"));
    EXPECT_FALSE(Tappable("_homeButton"));
    AdvanceTo(0.05 + 1.35 + 0.8);
    EXPECT_TRUE(Tappable("_nextButton"));
    EXPECT_TRUE(Tappable("_homeButton"));
    AdvanceTo(0.05 + 1.35 + 0.8 + 0.3);
    EXPECT_FLOAT_EQ(Part<Engine::CanvasGroup>("_buttonsCanvasGroup").Alpha(), 1);
}

TEST_F(QuadrixWinWindowTest, WithoutGiftsTheButtonsFollowTheTitle) {
    OpenWithField();
    AdvanceTo(0.05 + 1.3);
    EXPECT_FALSE(Tappable("_nextButton"));
    AdvanceTo(0.05 + 1.4);
    EXPECT_TRUE(Tappable("_nextButton"));
    EXPECT_FALSE(Object("_giftProgressView").ActiveSelf());
}

TEST_F(QuadrixWinWindowTest, HomeAndTheBackKeyShowTheMainWindow) {
    window->HomeButtonClick();
    EXPECT_EQ(flow->mainWindow, 1);
    window->BackButtonActionHandler();
    EXPECT_EQ(flow->mainWindow, 2);
    EXPECT_EQ(flow->startLevel + flow->startTutor, 0);
}

TEST_F(QuadrixWinWindowTest, TappingTheButtonsRunsTheirHandlers) {
    OpenWithField();
    // By 2 s the buttons are fully shown. The level index is 0, so the next button leads to the
    // tutorial, and since the flow only counts, the window stays open for the second tap.
    AdvanceTo(2);
    const auto tap = [this](const char* name) {
        Engine::Input::Tap(window->gameObject().FindChild(name)->transform().ScreenRect().Center());
        Frames(1);
    };
    tap("_nextButton");
    EXPECT_EQ(flow->startTutor, 1);
    tap("_homeButton");
    EXPECT_EQ(flow->mainWindow, 1);
}

TEST_F(QuadrixWinWindowTest, HidingDestroysTheGridCopyOnceAndTwiceIsHarmless) {
    OpenWithField();
    AdvanceTo(2);
    // Hide destroys the grid, after which the raw pointer must not be used. The Ref turns false
    // instead, so it can be asked safely. The window forgets the grid at once, but the check for
    // its destruction waits a frame.
    const Engine::Ref<Engine::GameObject> field(gameField);
    int closed = 0;
    window->Hide([&] { ++closed; });
    EXPECT_EQ(window->GameField(), nullptr);
    Frames(1);
    EXPECT_FALSE(field);
    window->Hide([&] { ++closed; });
    Frames(1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

// Leaving the window at any moment of its opening hands the due gift over exactly once.
TEST_F(QuadrixWinWindowTest, DueGiftIsGrantedOnceWhenTheWindowIsLeftAtAnyMoment) {
    auto& gifts = Engine::GameObject::Create("Gifts").AddComponent<VxCore::Gifts::GiftManager>();
    gifts.Init(true);
    gifts.SetConfig(R"({"stages":[{"l":4,"p":10,"t":0,"c":2}]})");
    flow->gifts = &gifts;
    // These moments fall before the first frame, in the white fade, in the grid's move, after the
    // title, and long after the sequence has ended.
    for (const double leftAt : {0.0, 0.2, 1.0, 1.5, 6.0}) {
        SCOPED_TRACE(leftAt);
        // Each pass has to undo the one before it, which left the next gift at level 14. The stage
        // is set up at index 0 and the index then moves to 4, so exactly one gift is due.
        AppData::SetTotalLevelIndex(0);
        AppData::SetHints(5);
        gifts.InitializeNextGiftStageData();
        AppData::SetTotalLevelIndex(4);
        openedAt = runtime.Time();
        window->Open({});
        window->Init(nullptr, Record());
        AdvanceTo(leftAt);
        window->Hide({});
        // The extra six seconds give a leftover step of the opening time to grant the gift again,
        // which would make 9 hints instead of 5 + 2 = 7. The next gift is due at 4 + 10 = 14.
        AdvanceTo(leftAt + 6);
        EXPECT_EQ(AppData::Hints(), 7);
        EXPECT_EQ(AppData::GiftStageData().FinishLevel, 14);
        EXPECT_EQ(gifts.GetGiftProgress(), std::pair(0, 10));
    }
}

TEST_F(QuadrixWinWindowTest, HiddenWhileOpeningItNeverRunsTheOpenCallbackLater) {
    OpenWithField();
    // 0.1 s is before the end of the white fade at 0.35 s, when the open callback would have run.
    AdvanceTo(0.1);
    window->Hide({});
    AdvanceTo(3);
    EXPECT_EQ(opened, 0);
}

TEST_F(QuadrixWinWindowTest, OpeningAgainRestartsTheSequence) {
    OpenWithField();
    // The first opening has already run its callback by now, so the count is 1. Times below are
    // still counted from that first opening, which is why 0.6 is added to them.
    AdvanceTo(0.6);
    window->Open([this] { ++opened; });
    EXPECT_EQ(Part<Engine::CanvasGroup>("_whiteBackground").Alpha(), 0);
    AdvanceTo(0.6 + 0.05 + 0.32);
    EXPECT_EQ(opened, 2);
    // Waiting well past both sequences shows that the first one does not go on beside the second
    // and call back a third time.
    AdvanceTo(4);
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace Quadrix
