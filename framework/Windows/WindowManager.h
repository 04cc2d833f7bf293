#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "framework/Windows/BaseWindow.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class GameObject;
}

namespace VxCore::Windows {

// Creates windows on demand from the templates named after their classes, keeps the
// created windows and the stack of open ones (bottom first), routes the back key to the
// top window each frame, and shows or hides the splash window (outside the stack).
class WindowManager final : public Engine::Component {
public:
    WindowManager() = default;
    WindowManager(const WindowManager& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<WindowManager>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    static WindowManager* Instance() { return _instance; }

    // Shows the window of type T (creating it from the template named after T's simple
    // class name when needed). When it has finished opening: openCallback, then with
    // closeOthers every other open window is hidden and leaves the stack. An already open
    // window is drawn on top again and becomes the top of the stack. Null when the window
    // cannot be created (logged).
    template <typename T> static T* Show(bool closeOthers = false, WindowCallback openCallback = {}) {
        return dynamic_cast<T*>(ShowByType(
            SimpleTypeName(typeid(T)),
            [](const BaseWindow& w) { return dynamic_cast<const T*>(&w) != nullptr; }, closeOthers,
            std::move(openCallback)));
    }
    // Hides window (closeCallback when hidden; deleteWindow destroys it then) and takes it
    // off the stack at once; the new top window is told to Activate().
    static void CloseMe(BaseWindow* window, WindowCallback closeCallback = {}, bool deleteWindow = false);
    static void ShowSplashWindow();
    static void HideSplashWindow();

    void SetWindowsParent(Engine::GameObject& parent);
    void SetSplashWindow(BaseWindow* splash) { _splashWindow = splash; }
    BaseWindow* SplashWindow() const { return _splashWindow.Get(); }

    const std::vector<Engine::Ref<BaseWindow>>& CreatedWindows() const { return _createdWindows; }
    // Bottom first; the last one is the top window.
    const std::vector<Engine::Ref<BaseWindow>>& OpenedWindows() const { return _openedWindows; }
    BaseWindow* TopWindow() const;

    // "VxCore::Windows::MainWindow" -> "MainWindow".
    static std::string SimpleTypeName(const std::type_info& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    using Matcher = bool (*)(const BaseWindow&);
    static BaseWindow* ShowByType(const std::string& name, Matcher isType, bool closeOthers,
                                  WindowCallback openCallback);
    BaseWindow* ShowInternal(const std::string& name, Matcher isType, bool closeOthers,
                             WindowCallback openCallback);
    BaseWindow* Create(const std::string& name, Matcher isType);
    WindowCallback OpenHandler(BaseWindow& window, bool closeOthers, WindowCallback openCallback);
    void Close(BaseWindow& window, WindowCallback closeCallback, bool deleteWindow);
    void Prune();

    static inline WindowManager* _instance = nullptr;
    Engine::Ref<Engine::GameObject> _windowsParent;
    Engine::Ref<BaseWindow> _splashWindow;
    std::vector<Engine::Ref<BaseWindow>> _createdWindows;
    std::vector<Engine::Ref<BaseWindow>> _openedWindows;
};

} // namespace VxCore::Windows
