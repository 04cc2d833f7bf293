#pragma once
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

// A live scene on the manual clock with a scripted device.
class UiTestScene : public ::testing::Test {
protected:
    UiTestScene() { Engine::DeviceServices::SetCurrent({device, nullptr, nullptr}); }
    ~UiTestScene() override { Engine::DeviceServices::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Tick();
    }
    Engine::GameObject& Object(const char* name = "Object") { return Engine::GameObject::Create(name); }

    std::shared_ptr<Engine::ScriptedDevice> device = std::make_shared<Engine::ScriptedDevice>();
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
};
