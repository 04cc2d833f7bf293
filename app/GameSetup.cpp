#include "app/GameSetup.h"

#include "app/Application.h"

namespace App {

void SetUpGameScene() {}

HarnessHooks GameHarnessHooks(Application&) { return {}; }

} // namespace App
