/*
 * Polls for F1 on each update and opens the debug panel window, provided a window manager exists.
 */
#include "framework/DebugPanel/DebugPanelHotkey.h"

#include "engine/Scene/Input.h"
#include "framework/DebugPanel/DebugPanelWindow.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::DebugPanel {

void DebugPanelHotkey::Update() {
    if (!Engine::Input::KeyPressedThisFrame(Engine::Input::Key::F1)) return;
    const auto* manager = Windows::WindowManager::Instance();
    if (!manager) return;
    // A panel that is already open makes the key do nothing, so repeated presses don't stack
    // windows.
    for (const auto& window : manager->OpenedWindows())
        if (dynamic_cast<const DebugPanelWindow*>(window.Get())) return;
    Windows::WindowManager::Show<DebugPanelWindow>(false);
}

} // namespace VxCore::DebugPanel
