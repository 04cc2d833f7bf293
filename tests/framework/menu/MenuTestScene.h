#pragma once
#include "engine/Device/DeviceServices.h"
#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "tests/support/TempStore.h"
#include "tests/support/WindowSceneFixture.h"

#include <memory>
#include <string>

// A live scene on the manual clock with a window manager, a scripted device, a URL recorder and
// a fresh preference store.
class MenuTestScene : public WindowSceneFixture {
public:
    // A button with its hit area under parent, as templates make them.
    static Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

protected:
    MenuTestScene() { Engine::DeviceServices::SetCurrent({device, urls, nullptr}); }
    ~MenuTestScene() override { Engine::DeviceServices::Reset(); }

    // The button named name below the component's object (a window, a row).
    Engine::Button& ButtonOf(const Engine::Component& owner, const std::string& name) const {
        Engine::GameObject* object = owner.gameObject().FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Engine::Button>();
    }

    TempStore store;
    std::shared_ptr<Engine::ScriptedDevice> device = std::make_shared<Engine::ScriptedDevice>();
    std::shared_ptr<Engine::RecordingUrlOpener> urls = std::make_shared<Engine::RecordingUrlOpener>();
};
