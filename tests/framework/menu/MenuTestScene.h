#pragma once
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "framework/Windows/WindowManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A live scene on the manual clock with a window manager, a scripted device, a URL recorder and
// a fresh preference store.
class MenuTestScene : public ::testing::Test {
public:
    // A button with its hit area under parent, as templates make them.
    static Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

protected:
    MenuTestScene() {
        std::filesystem::remove_all(dir);
        store = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        Engine::Prefs::SetCurrent(store.get());
        Engine::DeviceServices::SetCurrent({device, urls, nullptr});
        auto& windows = Engine::GameObject::Create("Windows");
        windows.transform().Stretch();
        manager = &Engine::GameObject::Create("WindowManager").AddComponent<VxCore::Windows::WindowManager>();
        manager->SetWindowsParent(windows);
    }
    ~MenuTestScene() override {
        Engine::Resources::Clear();
        Engine::DeviceServices::Reset();
        Engine::Prefs::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Tick();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& w : manager->OpenedWindows())
            if (w) names.push_back(w->TypeName());
        return names;
    }
    // The button named name below the component's object (a window, a row).
    Engine::Button& ButtonOf(const Engine::Component& owner, const std::string& name) const {
        Engine::GameObject* object = owner.gameObject().FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Engine::Button>();
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("menus-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine::Prefs> store;
    std::shared_ptr<Engine::ScriptedDevice> device = std::make_shared<Engine::ScriptedDevice>();
    std::shared_ptr<Engine::RecordingUrlOpener> urls = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
    VxCore::Windows::WindowManager* manager = nullptr;
};
