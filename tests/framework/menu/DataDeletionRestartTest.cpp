/*
 * Checks that confirming the deletion of all data clears the saved progress and starts the game
 * again from the tutorial. The fixture registers a splash window and a dialog built in code, and
 * the test then steps time through the restart while the splash covers it.
 */
#include "engine/Scene/CanvasGroup.h"
#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"
#include "framework/Windows/Menu/SplashWindow.h"
#include "tests/framework/menu/MenuWindowsTestBase.h"
#include "tests/support/DialogFrame.h"

#include <gmock/gmock.h>

using namespace VxCore::Windows;
using ::testing::ElementsAre;
using VxCore::AppData;

namespace {

class DataDeletionRestartTest : public MenuWindowsTestBase {
protected:
    DataDeletionRestartTest() {
        auto& root = Engine::GameObject::Create("SplashWindow");
        splashGroup = &root.AddComponent<Engine::CanvasGroup>();
        splash = &root.AddComponent<SplashWindow>();
        splash->BindParts({splashGroup, &root.AddChild("Icon").AddComponent<Engine::CanvasGroup>()});
        root.SetActive(false); // hidden after the start, as the first screen left it
        manager->SetSplashWindow(splash);
        // The dialog is shown by type, so its object has to be registered under this name
        // beforehand.
        Engine::Resources::Register("DeleteDataConfirmationDialog", [] {
            auto dialogRoot = Engine::GameObject::Make("DeleteDataConfirmationDialog");
            auto& dialog = dialogRoot->AddComponent<DeleteDataConfirmationDialog>();
            auto& panel = BuildDialogFrame(*dialogRoot, dialog);
            dialog.SetButtons(MakeButton(panel, "_deleteButton"), MakeButton(panel, "_cancelButton"));
            return dialogRoot;
        });
    }
    Engine::CanvasGroup* splashGroup = nullptr;
    SplashWindow* splash = nullptr;
};

TEST_F(DataDeletionRestartTest, DeletingAllDataStartsTheGameOverFromTheTutorial) {
    // Saves progress that the deletion has to remove; the keys "hs" and "tuf" are checked
    // afterwards.
    AppData::SetTutorFinished(true);
    AppData::SetHints(40);
    WindowManager::Show<MainWindow>(true);
    auto* dialog = WindowManager::Show<DeleteDataConfirmationDialog>();
    Advance(0.7);
    ButtonOf(*dialog, "_deleteButton").OnClick.Raise();
    EXPECT_FALSE(store->HasKey("hs"));
    EXPECT_FALSE(store->HasKey("tuf"));
    EXPECT_FALSE(AppData::TutorFinished());
    EXPECT_TRUE(splash->gameObject().ActiveSelf()) << "the splash covers the restart";
    // 0.95 s and then 0.1 s more enclose the one-second delay: no start before it, exactly one
    // after it.
    Advance(0.95);
    EXPECT_EQ(levels().tutorStarts, 0);
    Advance(0.1);
    EXPECT_EQ(levels().tutorStarts, 1) << "one second after the restart";
    // With the finished flag gone, the restart must choose the tutorial and not a normal level.
    EXPECT_EQ(levels().levelStarts, 0);
    Advance(1.0);
    EXPECT_FALSE(splash->gameObject().ActiveSelf());
}

} // namespace
