/*
 * Gives UI tests a scene whose device services use a scripted device, set before a derived fixture
 * builds its objects and reset while the device still exists.
 */
#pragma once
#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Scene/GameObject.h"
#include "tests/support/SceneFixture.h"

#include <memory>

// A live scene on the manual clock with a scripted device.
class UiTestScene : public SceneFixture {
protected:
    UiTestScene() { Engine::DeviceServices::SetCurrent({device, nullptr, nullptr}); }
    ~UiTestScene() override { Engine::DeviceServices::Reset(); }

    Engine::GameObject& Object(const char* name = "Object") { return Engine::GameObject::Create(name); }

    std::shared_ptr<Engine::ScriptedDevice> device = std::make_shared<Engine::ScriptedDevice>();
};
