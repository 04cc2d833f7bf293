#pragma once
#include "app/LaunchOptions.h"

#include <functional>
#include <memory>

namespace Engine {
class Runtime;
class Scene;
class Prefs;
class ScriptedDevice;
class ScriptedReachability;
class RecordingUrlOpener;
namespace DI {
class Container;
}
} // namespace Engine

namespace App {

// One run of the game: the frame loop, the player's store, device services and the
// scene with the first screen's content. Destroying it ends the run as a process exit
// would: the application goes to the background, the scene goes, the store is flushed.
class Application {
public:
    // Binds the application's services in its container and fills the freshly created scene with
    // the first screen's content.
    using SceneSetup = std::function<void(Engine::DI::Container&)>;

    Application(const LaunchOptions& options, SceneSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Tick();
    // Sends the application to the background (true) or back (false).
    void Pause(bool paused);

    Engine::Runtime& Runtime() const { return *_runtime; }
    Engine::Scene& Scene() const { return *_scene; }
    Engine::Prefs& Prefs() const { return *_prefs; }
    // The application-wide dependency-injection container.
    Engine::DI::Container& Container() const { return *_container; }

    // Present in headless runs, where the harness steers them.
    Engine::ScriptedReachability* Reachability() const { return _reachability.get(); }
    Engine::RecordingUrlOpener* UrlOpener() const { return _urlOpener.get(); }

private:
    void InstallDeviceServices(const LaunchOptions& options);
    void FlushPrefs();

    std::shared_ptr<Engine::ScriptedReachability> _reachability;
    std::shared_ptr<Engine::RecordingUrlOpener> _urlOpener;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::Prefs> _prefs;
    std::unique_ptr<Engine::DI::Container> _container;
    std::unique_ptr<Engine::Scene> _scene;
    bool _paused = false;
};

// Applies --settings, --data-dir and --assets-dir to the process-wide settings and folders.
void ApplyProcessOptions(const LaunchOptions& options);

} // namespace App
