// A headless harness over a small test template set: a plain window with a button that
// opens a dialog over it (closing the others), so scenario scripts can drive the window
// framework before the game's own screens exist.
#include "app/Application.h"
#include "app/Harness.h"
#include "app/LaunchOptions.h"
#include "app/WindowStack.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "framework/Windows/BaseDialog.h"
#include "framework/Windows/WindowManager.h"
#include "game/Ui/UiKit.h"

#include <fstream>
#include <iostream>

namespace {

using VxCore::Windows::BaseDialog;
using VxCore::Windows::BaseWindow;
using VxCore::Windows::WindowManager;

class TestDialog final : public BaseDialog {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestDialog>(*this); }
    void BackButtonActionHandler() override { WindowManager::CloseMe(this); }
};

class TestWindow final : public BaseWindow {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestWindow>(*this); }
    // The back key does nothing here, so the bottom window stays open. The dialog, in contrast,
    // closes itself.
    void BackButtonActionHandler() override {}

protected:
    // Hooks up the button by its template name. The handler captures nothing, so it holds no
    // pointer to this window.
    void Awake() override {
        if (auto* button = gameObject().FindChild("_dialogButton"))
            button->GetComponent<Engine::Button>()->OnClick.Add(
                [] { WindowManager::Show<TestDialog>(true); });
    }
};

// Each builder makes a new object tree on every call and hands it to the caller, so two windows
// from one template share no objects.
void RegisterTemplates() {
    Engine::Resources::Register("TestWindow", [] {
        auto root = Engine::GameObject::Make("TestWindow");
        root->transform().Stretch();
        root->AddComponent<Engine::Image>().SetColor({0.95f, 0.95f, 1});
        auto& button = root->AddChild("_dialogButton");
        button.transform().SetSizeDelta({200, 60});
        button.AddComponent<Engine::Image>().SetColor({0.36f, 0.33f, 0.89f});
        button.AddComponent<Engine::Button>();
        auto& label = button.AddChild("_dialogLabel");
        label.transform().Stretch();
        label.AddComponent<Engine::Text>().SetText("Open dialog");
        // Added last, so the button already exists whenever Awake looks for it.
        root->AddComponent<TestWindow>();
        return root;
    });
    Engine::Resources::Register("TestDialog", [] {
        auto root = Engine::GameObject::Make("TestDialog");
        root->transform().Stretch();
        // The dialog component comes before the frame, because MakeDialogFrame needs a reference
        // to it. The title then goes into the panel that call returns.
        auto& dialog = root->AddComponent<TestDialog>();
        auto& panel = Quadrix::Ui::MakeDialogFrame(*root, dialog, {320, 360});
        auto& title = panel.AddChild("_title");
        title.transform().Stretch();
        title.AddComponent<Engine::Text>().SetText("A dialog");
        return root;
    });
}

// The order matters: templates are registered and the manager has its parent object before the
// first Show, which is a static call and is given neither of them.
void SetUpScene(Engine::DI::Container&) {
    RegisterTemplates();
    auto& managerObject = Engine::GameObject::Create("WindowManager");
    managerObject.transform().Stretch();
    auto& manager = managerObject.AddComponent<WindowManager>();
    manager.SetWindowsParent(managerObject);
    WindowManager::Show<TestWindow>();
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // The range starts at argv + 1 to leave out the program name.
    const auto options = App::ParseLaunchOptions({argv + 1, argv + argc}, error);
    // Options that cannot be parsed and a launch without --headless end the same way: usage text
    // and exit code 2, before an application is created.
    if (!options || !options->headless) {
        std::cerr << "usage: quadrix_test_windows --headless --script FILE\n";
        return 2;
    }
    App::ApplyProcessOptions(*options);
    std::ifstream script(*options->script);
    // The harness gets a function that makes the application, not a finished one. That function
    // refers to the options of main, which outlive the harness.
    App::Harness harness([&] { return std::make_unique<App::Application>(*options, SetUpScene); },
                         [](App::Application&) {
                             // Only the window list is supplied, so a script can ask which windows
                             // are open. The other hooks keep their defaults.
                             App::HarnessHooks hooks;
                             hooks.openWindows = App::OpenWindowStack;
                             return hooks;
                         },
                         std::cout, std::cerr);
    // The result of the script becomes the exit code of the process.
    return harness.Run(script);
}
