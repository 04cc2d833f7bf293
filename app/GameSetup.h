#pragma once
#include "app/HarnessHooks.h"

namespace App {

class Application;

// Fills a new scene with the game's first screen (window manager, splash, main manager).
void SetUpGameScene();
// What the harness reads of the game in this run.
HarnessHooks GameHarnessHooks(Application& app);

} // namespace App
