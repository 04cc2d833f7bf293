/*
 * Lists the window manager's opened windows in its own order, pairing each one's simple type name
 * with its game object.
 */
#include "app/WindowStack.h"

#include "engine/Scene/GameObject.h"
#include "framework/Windows/WindowManager.h"

#include <typeinfo>

namespace App {

std::vector<HarnessHooks::Window> OpenWindowStack() {
    std::vector<HarnessHooks::Window> windows;
    const auto* manager = VxCore::Windows::WindowManager::Instance();
    if (!manager) return windows;
    for (const auto& ref : manager->OpenedWindows()) {
        // References that no longer give a window are skipped, so the list can be shorter than the
        // manager's.
        if (auto* window = ref.Get())
            windows.push_back(
                {VxCore::Windows::WindowManager::SimpleTypeName(typeid(*window)), &window->gameObject()});
    }
    return windows;
}

} // namespace App
