#pragma once
#include "engine/Core/Ref.h"

#include <functional>
#include <string>

namespace VxCore::Gifts {
class GiftManager;
}
namespace VxCore::GameplayStrategy::Levels {
class ILevelsManager;
}

namespace VxCore::Windows {

// What the shared windows need of the application. The main manager hands it in when it starts
// (tests hand in their own); a window reads what it needs when it needs it.
struct WindowServices {
    // The levels manager; none before the main manager has started.
    GameplayStrategy::Levels::ILevelsManager* levelsManager = nullptr;
    // The gift progress of the main window.
    Engine::Ref<Gifts::GiftManager> giftManager;
    // The support mail address of the configuration; none gives an empty one.
    std::function<std::string()> supportAddress;
    // The settings window's developer tools; unset ones do nothing.
    std::function<void()> resetConsent;
    std::function<void()> showDebugPanel;

    static const WindowServices& Current();
    static void SetCurrent(WindowServices services);
};

} // namespace VxCore::Windows
