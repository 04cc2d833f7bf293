/*
 * Shows and closes windows through one registered manager. A request to show reuses an open window
 * of the type, then a created one, and only then copies a template. Two lists of references carry
 * the state: the created windows, kept for reuse, and the open ones, whose last live entry is the
 * top. Opening and hiding finish through callbacks that can outlast the windows involved, so
 * references are tested again inside them.
 */
#include "framework/Windows/WindowManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "framework/Ads/VxAdsManager.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>

namespace VxCore::Windows {
namespace {

// Compares addresses, so every entry of this window goes. Empty references do not match; Prune
// removes those.
void Erase(std::vector<Engine::Ref<BaseWindow>>& list, const BaseWindow& window) {
    std::erase_if(list, [&](const Engine::Ref<BaseWindow>& r) { return r.Get() == &window; });
}

// The earliest matching entry wins. The matcher decides what counts: the one Show passes also
// accepts classes derived from T.
BaseWindow* FindFirst(const std::vector<Engine::Ref<BaseWindow>>& list, bool (*isType)(const BaseWindow&)) {
    for (const auto& ref : list)
        if (BaseWindow* w = ref.Get(); w && isType(*w)) return w;
    return nullptr;
}
} // namespace

// Only the parts are copied: a clone starts with empty lists and does not claim the original's
// windows.
WindowManager::WindowManager(const WindowManager& other) : WithParts(other) {}

void WindowManager::Awake() { _instance = this; }

void WindowManager::OnDestroy() {
    // Another manager may have registered since; destroying this one must not unregister it.
    if (_instance == this) _instance = nullptr;
}

void WindowManager::Update() {
    if (!Engine::Input::BackPressedThisFrame()) return;
    if (BaseWindow* top = TopWindow()) top->BackButtonActionHandler();
}

void WindowManager::SetWindowsParent(Engine::GameObject& parent) { _parts.windowsParent = &parent; }

BaseWindow* WindowManager::TopWindow() const {
    // Walks down from the top and passes over entries whose window has been destroyed.
    for (auto it = _openedWindows.rbegin(); it != _openedWindows.rend(); ++it)
        if (BaseWindow* w = it->Get()) return w;
    return nullptr;
}

void WindowManager::Prune() {
    std::erase_if(_createdWindows, [](const Engine::Ref<BaseWindow>& r) { return !r; });
    std::erase_if(_openedWindows, [](const Engine::Ref<BaseWindow>& r) { return !r; });
}

std::string WindowManager::SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, which is why the deleter is std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments are cut off before the search for "::", which could otherwise match
    // inside them: A::Box<B::C> becomes A::Box, then Box.
    name = name.substr(0, name.find('<'));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

BaseWindow* WindowManager::ShowByType(const std::string& name, Matcher isType, bool closeOthers,
                                      WindowCallback openCallback) {
    if (!_instance) {
        Engine::Log::Error("Show<" + name + ">: there is no window manager");
        return nullptr;
    }
    return _instance->ShowInternal(name, isType, closeOthers, std::move(openCallback));
}

BaseWindow* WindowManager::ShowInternal(const std::string& name, Matcher isType, bool closeOthers,
                                        WindowCallback openCallback) {
    // Drops the references to destroyed windows first, so the searches below work on live ones.
    Prune();
    if (BaseWindow* open = FindFirst(_openedWindows, isType)) {
        // Re-shown: it becomes the top again, so the back key reaches it.
        Erase(_openedWindows, *open);
        _openedWindows.emplace_back(open);
        open->gameObject().SetAsLastSibling();
        open->Open(OpenHandler(*open, closeOthers, std::move(openCallback)));
        return open;
    }
    if (BaseWindow* closed = FindFirst(_createdWindows, isType)) {
        // It can enter the stack before it opens, because the open handler passes over the window
        // being shown.
        _openedWindows.emplace_back(closed);
        closed->gameObject().SetAsLastSibling();
        closed->Open(OpenHandler(*closed, closeOthers, std::move(openCallback)));
        return closed;
    }
    BaseWindow* created = Create(name, isType);
    if (!created) return nullptr;
    // Opening can run callbacks that destroy the new window; this reference then turns empty, and
    // the raw pointer must not be stored or returned.
    Engine::Ref<BaseWindow> ref(created);
    created->gameObject().SetAsLastSibling();
    // Opened before it enters the lists: a plain window's closeOthers clears the whole stack.
    created->Open(OpenHandler(*created, closeOthers, std::move(openCallback)));
    if (!ref) return nullptr;
    _createdWindows.push_back(ref);
    _openedWindows.push_back(ref);
    return created;
}

BaseWindow* WindowManager::Create(const std::string& name, Matcher isType) {
    const Engine::GameObject* prototype = Engine::Resources::Load(name);
    if (!prototype) {
        Engine::Log::Error("Window " + name + " cannot be created: no template named \"" + name + "\"");
        return nullptr;
    }
    // Without a configured parent the window goes under the root of the current scene.
    Engine::GameObject* parent =
        _parts.windowsParent ? _parts.windowsParent.Get() : &Engine::Scene::Current().Root();
    Engine::GameObject& copy = Engine::Instantiate(*prototype, parent);
    for (const auto& component : copy.Components())
        if (auto* window = dynamic_cast<BaseWindow*>(component.get()); window && isType(*window))
            return window;
    Engine::Log::Error("Window " + name + " cannot be created: its template has no " + name + " component");
    // The copy is already in the scene, so it has to be removed when it holds no matching window.
    Engine::Destroy(copy);
    return nullptr;
}

// Wraps the caller's callback with the closing of the other windows. It captures references
// instead of pointers, since the window or the manager may be gone by the time it runs.
WindowCallback WindowManager::OpenHandler(BaseWindow& window, bool closeOthers, WindowCallback openCallback) {
    Engine::Ref<BaseWindow> shown(window);
    Engine::Ref<WindowManager> self(this);
    return [self, shown, closeOthers, openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
        if (!closeOthers || !self) return;
        auto& opened = self->_openedWindows;
        for (std::size_t i = opened.size(); i-- > 0;) {
            // Hide may run code that shortens the stack further, so the index is checked each
            // time. With A, B, C, D open and D shown, i = 3 is skipped and i = 2 hides C; if that
            // also removes A and B, i = 1 lies past the end and i = 0 is D, which stays.
            if (i >= opened.size()) continue;
            BaseWindow* other = opened[i].Get();
            if (other == shown.Get()) continue;
            // Taken off the stack before Hide, so code that runs during the hide no longer finds
            // it there.
            opened.erase(opened.begin() + static_cast<std::ptrdiff_t>(i));
            if (other) other->Hide({});
        }
    };
}

void WindowManager::CloseMe(BaseWindow* window, WindowCallback closeCallback, bool deleteWindow) {
    if (!window) return Engine::Log::Error("CloseMe: no window given");
    if (!_instance)
        return Engine::Log::Error("CloseMe(" + window->TypeName() + "): there is no window manager");
    _instance->Close(*window, std::move(closeCallback), deleteWindow);
}

void WindowManager::Close(BaseWindow& window, WindowCallback closeCallback, bool deleteWindow) {
    Engine::Ref<BaseWindow> closing(window);
    Engine::Ref<WindowManager> self(this);
    // May run during this call or later, after an animation. The caller's callback comes first and
    // may itself destroy the window, hence the test of closing before the deletion.
    window.Hide([self, closing, deleteWindow, closeCallback = std::move(closeCallback)] {
        if (closeCallback) closeCallback();
        if (!deleteWindow || !closing) return;
        // Forgets the window before destroying it, so a later show cannot pick it for reuse.
        if (self) Erase(self->_createdWindows, *closing);
        Engine::Destroy(closing->gameObject());
    });
    // Does not wait for the hide to finish: the back key must reach the next window at once.
    if (closing) Erase(_openedWindows, *closing);
    Prune();
    if (BaseWindow* top = TopWindow()) {
        top->Activate();
        // The window on top again has its own wish for the banner (a dialog over it hid it).
        Ads::VxAdsManager::UpdateBannerState(top->BannerEnabled());
    }
}

void WindowManager::ShowSplashWindow() {
    if (!_instance || !_instance->_parts.splashWindow)
        return Engine::Log::Error("ShowSplashWindow: no splash window");
    _instance->_parts.splashWindow->Open({});
}

void WindowManager::HideSplashWindow() {
    if (!_instance || !_instance->_parts.splashWindow)
        return Engine::Log::Error("HideSplashWindow: no splash window");
    _instance->_parts.splashWindow->Hide({});
}

} // namespace VxCore::Windows
