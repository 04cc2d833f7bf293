/*
 * Checks the splash fades frame by frame, and the order in which three dialogs leave the stack,
 * run their callbacks and hide. The splash is built directly in the scene and handed to the window
 * manager, while the dialogs are registered as templates and shown by type. Time moves only when a
 * test calls Frames or Advance, so a check can sit exactly one frame before or after a change.
 */
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "framework/Tools/AppRestarter.h"
#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"
#include "framework/Windows/Menu/DeleteDataDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "framework/Windows/Menu/SplashWindow.h"
#include "tests/framework/menu/MenuTestScene.h"
#include "tests/support/DialogFrame.h"

#include <gmock/gmock.h>

using namespace VxCore::Windows;
using ::testing::ElementsAre;

namespace {

// Works for a dialog type whose SetButtons takes the delete button first and the cancel button
// second. The root is simply called Dialog; the stack still reports the registered name, which is
// what tests compare.
template <typename Dialog> void RegisterTwoButtonDialog(const std::string& name) {
    Engine::Resources::Register(name, [] {
        auto root = Engine::GameObject::Make("Dialog");
        auto& dialog = root->AddComponent<Dialog>();
        auto& panel = BuildDialogFrame(*root, dialog);
        dialog.SetButtons(MenuTestScene::MakeButton(panel, "_deleteButton"),
                          MenuTestScene::MakeButton(panel, "_cancelButton"));
        return root;
    });
}

class SplashWindowTest : public MenuTestScene {
protected:
    SplashWindowTest() {
        auto& root = Engine::GameObject::Create("SplashWindow");
        // The object stays inactive until its parts are bound, so the splash doesn't become active
        // without its canvas groups.
        root.SetActive(false);
        whole = &root.AddComponent<Engine::CanvasGroup>();
        icon = &root.AddChild("Icon").AddComponent<Engine::CanvasGroup>();
        splash = &root.AddComponent<SplashWindow>();
        splash->BindParts({whole, icon});
        root.SetActive(true);
        // The static show and hide calls on WindowManager need to know which splash they act on.
        manager->SetSplashWindow(splash);
    }
    Engine::CanvasGroup* whole = nullptr;
    Engine::CanvasGroup* icon = nullptr;
    SplashWindow* splash = nullptr;
};

TEST_F(SplashWindowTest, FadesInOverAThirdOfASecondThenCallsBack) {
    int opened = 0;
    // A leftover alpha of 0.2 shows that Open sets the icon back to 1 at once, while the whole
    // splash starts from 0.
    icon->SetAlpha(0.2f);
    splash->Open([&] { ++opened; });
    EXPECT_EQ(whole->Alpha(), 0);
    EXPECT_EQ(icon->Alpha(), 1);
    // At 60 frames a second, 17 frames are about 0.28 s and the fade is still running. The next
    // frame makes 0.3 s and completes it.
    Frames(17);
    EXPECT_EQ(opened, 0);
    EXPECT_LT(whole->Alpha(), 1);
    Frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(whole->Alpha(), 1);
}

TEST_F(SplashWindowTest, HidesTheIconFirstThenTheWholeSplashInOneSecond) {
    int closed = 0;
    splash->Hide([&] { ++closed; });
    Frames(30); // 0.5 s: icon gone, the splash itself still fully shown
    EXPECT_FLOAT_EQ(icon->Alpha(), 0);
    EXPECT_FLOAT_EQ(whole->Alpha(), 1);
    // Frame 45 is 0.75 s, in the middle of the second half, so the whole splash must be partly
    // faded.
    Frames(15);
    EXPECT_GT(whole->Alpha(), 0);
    EXPECT_LT(whole->Alpha(), 1);
    // Frame 59, one short of a second: the callback hasn't run and the object is still active.
    Frames(14);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(splash->gameObject().ActiveSelf());
    Frames(1); // 1.0 s
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(whole->Alpha(), 0);
    EXPECT_FALSE(splash->gameObject().ActiveSelf());
}

TEST_F(SplashWindowTest, ShowingAgainDuringTheHideStopsIt) {
    WindowManager::HideSplashWindow();
    // After 40 frames, about 0.67 s, the icon is gone and the whole splash has begun to fade, so
    // showing again has both to restore.
    Frames(40);
    WindowManager::ShowSplashWindow();
    // Two seconds are longer than a complete hide. A hide still running would have finished by now
    // and switched the splash off.
    Frames(120);
    EXPECT_TRUE(splash->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(whole->Alpha(), 1);
    EXPECT_FLOAT_EQ(icon->Alpha(), 1);
}

class EndOfLevelsDialogTest : public MenuTestScene {
protected:
    EndOfLevelsDialogTest() {
        Engine::Resources::Register("EndOfLevelsDialog", [] {
            auto root = Engine::GameObject::Make("EndOfLevelsDialog");
            auto& dialog = root->AddComponent<EndOfLevelsDialog>();
            // The frame is built first because it returns the panel that becomes the button's
            // parent.
            dialog.SetCloseButton(MakeButton(BuildDialogFrame(*root, dialog), "_closeButton"));
            return root;
        });
    }
};

TEST_F(EndOfLevelsDialogTest, CloseAndBackCloseTheDialogThenRunTheCallback) {
    // The second pass shows the dialog after it has been closed once, so reopening is covered as
    // well.
    for (bool useBack : {false, true}) {
        auto* dialog = WindowManager::Show<EndOfLevelsDialog>();
        ASSERT_NE(dialog, nullptr);
        // The counter belongs to one pass. Init must replace the earlier callback, which refers to
        // a counter that no longer exists.
        int called = 0;
        dialog->Init([&] {
            EXPECT_TRUE(Stack().empty()); // the dialog has left the stack first
            ++called;
        });
        Advance(0.7);
        if (useBack)
            Engine::Input::PressBack();
        else
            ButtonOf(*dialog, "_closeButton").OnClick.Raise();
        Frames(1);
        EXPECT_EQ(called, 1);
        // The callback has already run by now; the object is only expected to be inactive after a
        // further half second.
        Advance(0.5);
        EXPECT_FALSE(dialog->gameObject().ActiveSelf());
    }
}

TEST_F(EndOfLevelsDialogTest, WithoutACallbackItJustCloses) {
    auto* dialog = WindowManager::Show<EndOfLevelsDialog>();
    dialog->Init({});
    // Calls the handler directly, so no key press or frame is needed. The empty callback has to be
    // skipped, not called.
    dialog->BackButtonActionHandler();
    EXPECT_TRUE(Stack().empty());
}

class DeleteDataDialogTest : public MenuTestScene {
protected:
    DeleteDataDialogTest() {
        RegisterTwoButtonDialog<DeleteDataDialog>("DeleteDataDialog");
        RegisterTwoButtonDialog<DeleteDataConfirmationDialog>("DeleteDataConfirmationDialog");
    }
};

TEST_F(DeleteDataDialogTest, DeleteGoesOnToTheConfirmation) {
    auto* first = WindowManager::Show<DeleteDataDialog>();
    Advance(0.7);
    ButtonOf(*first, "_deleteButton").OnClick.Raise();
    // The confirmation takes the place of the first dialog on the stack and doesn't lie above it.
    EXPECT_THAT(Stack(), ElementsAre("DeleteDataConfirmationDialog"));
    Advance(0.7);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
}

TEST_F(DeleteDataDialogTest, ConfirmingDeletesEveryKeyOnDiskAndRestartsInPlace) {
    store->SetString("uid", "player");
    store->SetInt("tuf", 1);
    store->SetString("clp", "{}");
    // Writes the keys to disk first. Otherwise the reopened store would be empty even if the
    // deletion had never reached the disk.
    store->Flush();
    std::vector<std::size_t> keysAtRestart;
    // Takes the place of the restart and notes how many keys are left at that moment. A list
    // holding a single 0 proves that the restart came once and after the deletion.
    VxCore::Tools::AppRestarter::SetRestart([&] { keysAtRestart.push_back(store->AllKeys().size()); });
    auto* dialog = WindowManager::Show<DeleteDataConfirmationDialog>();
    Advance(0.7);
    ButtonOf(*dialog, "_deleteButton").OnClick.Raise();
    // The callback refers to local variables, so it is removed before the test ends.
    VxCore::Tools::AppRestarter::SetRestart({});
    EXPECT_EQ(keysAtRestart, std::vector<std::size_t>{0});
    EXPECT_FALSE(store->HasPendingChanges());
    // The dialog stays for the first screen after the restart to close.
    EXPECT_THAT(Stack(), ElementsAre("DeleteDataConfirmationDialog"));

    // Reads the store anew, so the check covers what is on disk and not just what is in memory.
    store.Reopen();
    EXPECT_TRUE(store->AllKeys().empty());
}

TEST_F(DeleteDataDialogTest, CancelAndBackCloseEitherStepAndKeepTheData) {
    store->SetString("uid", "player");
    auto* first = WindowManager::Show<DeleteDataDialog>();
    // Tapped with no time passed since Show, so cancelling has to work straight away.
    ButtonOf(*first, "_cancelButton").OnClick.Raise();
    EXPECT_TRUE(Stack().empty());
    auto* second = WindowManager::Show<DeleteDataConfirmationDialog>();
    Advance(0.7);
    Engine::Input::PressBack();
    Frames(1);
    EXPECT_TRUE(Stack().empty());
    // The result isn't kept: the manager reuses the dialog, so second refers to the one now shown
    // again.
    WindowManager::Show<DeleteDataConfirmationDialog>();
    ButtonOf(*second, "_cancelButton").OnClick.Raise();
    EXPECT_TRUE(Stack().empty());
    // The key is still there after three cancelled dialogs, two of them one tap away from deleting
    // it.
    EXPECT_EQ(store->GetString("uid"), "player");
}

} // namespace
