#pragma once
#include "engine/Scene/Scene.h"
#include "tests/support/ClockFixture.h"

#include <string>
#include <vector>

// A live scene on the manual clock.
class SceneFixture : public ClockFixture {
protected:
    // Declared before the scene: components may write to it while the scene tears down.
    std::vector<std::string> journal;
    Engine::Scene scene;
};
