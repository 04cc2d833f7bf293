#include "app/GameSetup.h"

#include "app/Application.h"
#include "app/WindowStack.h"
#include "engine/Io/Files.h"
#include "engine/Scene/Scene.h"
#include "engine/desktop/Desktop.h"

namespace App {

void SetUpGameScene() {}

HarnessHooks GameHarnessHooks(Application& app) {
    HarnessHooks hooks;
    hooks.openWindows = OpenWindowStack;
    hooks.screenshot = [&app](const std::string& file, std::string& error) {
        if (Engine::Desktop::RenderSceneToPng(app.Scene(), file, Engine::Desktop::DefaultWidth,
                                              Engine::Desktop::DefaultHeight, Engine::Files::AssetsDir().string()))
            return true;
        error = "could not write the picture (see the log)";
        return false;
    };
    return hooks;
}

} // namespace App
