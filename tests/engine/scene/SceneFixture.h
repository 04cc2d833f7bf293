#pragma once
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A manual-clock runtime with a live scene; errors logged are collected.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) errors.push_back(text);
        });
    }
    ~SceneFixture() override { Engine::Log::ResetSink(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Tick();
    }

    // Declared first: components may write to it while the scene tears down.
    std::vector<std::string> journal;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
    std::vector<std::string> errors;
};
