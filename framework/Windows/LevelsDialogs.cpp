/*
 * Opens and closes the loading and end-of-levels dialogs through the window manager. Both get the
 * same close callback, which brings up the main window when no other window is open. The loading
 * dialog is remembered in a reference so that it can later be closed from code.
 */
#include "framework/Windows/LevelsDialogs.h"

#include "framework/Windows/LoadingDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"

#include <algorithm>

namespace VxCore::Windows {
namespace {
// Closing a dialog leaves the main window, never a blank screen.
void ShowMainWindowIfNoneIsLeft() {
    const auto* manager = WindowManager::Instance();
    if (!manager || !manager->OpenedWindows().empty()) return;
    if (auto* main = WindowManager::Show<MainWindow>(false)) main->Init();
}
} // namespace

bool LevelsDialogs::ShowLoadingDialog() {
    auto* dialog = WindowManager::Show<LoadingDialog>();
    if (!dialog) return false;
    dialog->Init(ShowMainWindowIfNoneIsLeft);
    // Set only after a successful Show, so a failed one keeps the earlier reference.
    _loadingDialog = dialog;
    return true;
}

bool LevelsDialogs::CloseLoadingDialog() {
    auto* dialog = _loadingDialog.Get();
    const auto* windows = WindowManager::Instance();
    if (!dialog || !windows) return false;
    const auto& open = windows->OpenedWindows();
    // The reference may still name a dialog the player has already closed, so the list of opened
    // windows decides; false means there was nothing to close.
    if (std::none_of(open.begin(), open.end(), [dialog](const auto& w) { return w.Get() == dialog; }))
        return false;
    WindowManager::CloseMe(dialog);
    return true;
}

void LevelsDialogs::ShowEndOfLevelsDialog() {
    if (auto* dialog = WindowManager::Show<EndOfLevelsDialog>()) dialog->Init(ShowMainWindowIfNoneIsLeft);
}

} // namespace VxCore::Windows
