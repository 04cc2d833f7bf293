#include "framework/Tools/AppRestarter.h"

#include "engine/Core/Log.h"
#include "framework/MainManager/MainManager.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Tools {

void AppRestarter::RestartApp() {
    Windows::WindowManager::ShowSplashWindow();
    if (auto* main = MainManager::Instance()) {
        main->StartFreshPlayer();
        main->ShowFirstScreen();
    } else
        Engine::Log::Error("restart: there is no main manager to show the first screen");
}

} // namespace VxCore::Tools
