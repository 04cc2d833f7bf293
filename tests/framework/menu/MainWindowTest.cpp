/*
 * Checks what the main window shows and which start its play button picks, using the fake levels
 * manager to count the starts. Labels and gift progress are read at two moments: while another
 * window lies above and after it has closed, since coming back to the top is what refreshes them.
 */
#include "engine/Scene/Input.h"
#include "tests/framework/menu/MenuWindowsTestBase.h"

#include <gmock/gmock.h>

using namespace VxCore::Windows;
using ::testing::ElementsAre;
using VxCore::AppData;

namespace {

using MainWindowTest = MenuWindowsTestBase;

TEST_F(MainWindowTest, ShowsTheProductNameInCapitalsAndTheNextLevelNumber) {
    device->productName = "Quadrix";
    // The index counts from 0 and the label from 1, so index 4 fills "Level {0}" as "Level 5".
    levels().index = 4;
    auto* window = WindowManager::Show<MainWindow>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "_appName").GetText(), "QUADRIX");
    EXPECT_EQ(TextOf(*window, "_level").GetText(), "Level 5");
}

TEST_F(MainWindowTest, PlayBeforeTheTutorialIsFinishedStartsTheTutorial) {
    auto* window = WindowManager::Show<MainWindow>(true);
    ButtonOf(*window, "_playButton").OnClick.Raise();
    EXPECT_EQ(levels().tutorStarts, 1);
    EXPECT_EQ(levels().levelStarts, 0);

    // The window stays open between the two taps, so the flag has to be read at the tap and not
    // remembered from opening.
    AppData::SetTutorFinished(true);
    ButtonOf(*window, "_playButton").OnClick.Raise();
    EXPECT_EQ(levels().tutorStarts, 1);
    EXPECT_EQ(levels().levelStarts, 1);
}

TEST_F(MainWindowTest, SettingsOpenAboveAndBackIsIgnored) {
    auto* window = WindowManager::Show<MainWindow>(true);
    Engine::Input::PressBack();
    Frames(1);
    EXPECT_THAT(Stack(), ElementsAre("MainWindow"));
    ButtonOf(*window, "_settingsButton").OnClick.Raise();
    EXPECT_THAT(Stack(), ElementsAre("MainWindow", "SettingsWindow"));
    EXPECT_TRUE(window->gameObject().ActiveSelf());
}

TEST_F(MainWindowTest, LevelAndGiftsRefreshWhenTheWindowIsOnTopAgain) {
    gifts->Init(true);
    gifts->SetConfig(R"({"stages":[{"l":4,"p":0,"t":0,"c":2}]})");
    auto* window = WindowManager::Show<MainWindow>(true);
    auto& fill = *window->gameObject().FindChild("Fill");
    // Worked out anew on each call, so it follows the level count. The casts avoid integer
    // division: 2 of 4 gives 0.5, not 0.
    const auto progressNow = [&] {
        const auto [done, length] = gifts->GetGiftProgress();
        return static_cast<float>(done) / static_cast<float>(length);
    };
    EXPECT_FLOAT_EQ(fill.transform().AnchorMax().x, progressNow());

    auto* settings = WindowManager::Show<SettingsWindow>();
    levels().index = 7;
    AppData::SetTotalLevelIndex(AppData::TotalLevelIndex() + 2);
    // The index is already 7, but a window that is covered keeps its old text from index 0.
    EXPECT_EQ(TextOf(*window, "_level").GetText(), "Level 1");
    WindowManager::CloseMe(settings);
    EXPECT_EQ(TextOf(*window, "_level").GetText(), "Level 8");
    // A fill of zero could match without any refresh, so the progress must really have moved.
    EXPECT_GT(progressNow(), 0);
    EXPECT_FLOAT_EQ(fill.transform().AnchorMax().x, progressNow());
}

} // namespace
