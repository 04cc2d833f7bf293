#pragma once
#include "app/HarnessHooks.h"

namespace Engine::DI {
class Container;
}

namespace App {

class Application;

// Runs the installers on the application's container, then fills a new scene with the game's first
// screen (window manager, splash, main manager).
void SetUpGameScene(Engine::DI::Container& container);
// What the harness reads of the game in this run.
HarnessHooks GameHarnessHooks(Application& app);

} // namespace App
