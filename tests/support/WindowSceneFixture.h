#pragma once
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "framework/Windows/BaseWindow.h"
#include "framework/Windows/WindowManager.h"
#include "tests/support/SceneFixture.h"

#include <string>
#include <vector>

// A live scene with a window manager whose windows go below a full-screen "Windows" object.
// Templates registered by the test are dropped at its end.
class WindowSceneFixture : public SceneFixture {
protected:
    WindowSceneFixture() {
        auto& windows = Engine::GameObject::Create("Windows");
        windows.transform().Stretch();
        manager = &Engine::GameObject::Create("WindowManager").AddComponent<VxCore::Windows::WindowManager>();
        manager->SetWindowsParent(windows);
    }
    ~WindowSceneFixture() override { Engine::Resources::Clear(); }

    // The open windows, bottom first, by class name.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& window : manager->OpenedWindows())
            names.push_back(window ? window->TypeName() : "(destroyed)");
        return names;
    }

    VxCore::Windows::WindowManager* manager = nullptr;
};
