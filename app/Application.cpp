#include "app/Application.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/WallClock.h"
#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Device/DesktopDevice.h"
#include "engine/Device/DesktopReachability.h"
#include "engine/Device/DesktopUrlOpener.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Io/Files.h"
#include "engine/Io/Http.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Rx/ApplicationPause.h"
#include "engine/Scene/Scene.h"
#include "framework/Tools/ConnectionChecker.h"
#include "services/Ping/IPing.h"

namespace App {
namespace {

// In headless runs a probe answers at once, exactly when the scripted network is on
// ("online on|off"), so connectivity never depends on the machine running the script.
struct ScriptedPing final : Services::Ping::IPing {
    explicit ScriptedPing(bool answers) : answers(answers) {}
    bool IsDone() override { return true; }
    int Time() const override { return answers ? 1 : -1; }
    bool answers;
};

void ScriptPings() {
    VxCore::Tools::ConnectionChecker::SetPingFactory([](const std::string&) {
        const auto& reachability = Engine::DeviceServices::Current().reachability;
        return std::make_unique<ScriptedPing>(reachability && reachability->IsReachable());
    });
}

} // namespace

void ApplyProcessOptions(const LaunchOptions& options) {
    if (options.assetsDir) Engine::Files::SetAssetsDir(*options.assetsDir);
    if (options.dataDir) Engine::Files::SetDataDir(*options.dataDir);
    const auto settingsFile = options.settingsFile.value_or(Engine::Settings::DefaultFile());
    Engine::Settings::SetCurrent(Engine::Settings::FromFile(settingsFile));
    if (options.clock) Engine::WallClock::Set(*options.clock);
}

Application::Application(const LaunchOptions& options, SceneSetup setup) {
    std::unique_ptr<Engine::IClock> clock;
    if (options.headless)
        clock = std::make_unique<Engine::ManualClock>();
    else
        clock = std::make_unique<Engine::SystemClock>();
    _runtime = std::make_unique<Engine::Runtime>(std::move(clock));

    InstallDeviceServices(options);
    Engine::Files::CreateFolders(Engine::Files::DataDir());
    _prefs = std::make_unique<Engine::Prefs>(Engine::Files::DataDir() / "prefs.db");
    Engine::Prefs::SetCurrent(_prefs.get());

    // A frame that recorded analytics events ends with a flush: each event reaches the disk together
    // with the mark that guards it, before it may leave the device.
    _runtime->AddHook(Engine::Stage::Render, [this] {
        if (_prefs->HooksHavePendingChanges()) FlushPrefs();
    });

    _container = std::make_unique<Engine::DI::Container>();
    Engine::DI::ProjectContext::Set(_container.get());
    _scene = std::make_unique<Engine::Scene>();
    _scene->ApplicationPaused.Add([this](bool paused) {
        _paused = paused;
        Engine::Rx::ApplicationPause().OnNext(paused);
        // The system may end a backgrounded process without warning.
        if (paused) FlushPrefs();
    });
    if (setup) setup(*_container);
}

Application::~Application() {
    // Ending goes through the background first, as on a phone, so a level in play is saved
    // when the window is closed.
    if (!_paused) _scene->BroadcastApplicationPause(true);
    // Components may still write player data while they are torn down.
    _scene.reset();
    Engine::DI::ProjectContext::Set(nullptr);
    _container.reset();
    FlushPrefs();
    Engine::Prefs::SetCurrent(nullptr);
    _prefs.reset();
    Engine::DeviceServices::Reset();
    VxCore::Tools::ConnectionChecker::SetPingFactory({});
    Engine::Http::SetNetworkGate({});
    _runtime.reset();
}

void Application::Tick() { _runtime->Tick(); }

void Application::Pause(bool paused) { _scene->BroadcastApplicationPause(paused); }

void Application::FlushPrefs() {
    try {
        _prefs->Flush();
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

void Application::InstallDeviceServices(const LaunchOptions& options) {
    Engine::DeviceServices services;
    if (options.headless) {
        auto device = std::make_shared<Engine::ScriptedDevice>();
        device->screen = {750, 1624};
        device->safeArea = {0, 0, 750, 1624};
        device->productName = Engine::Settings::Current().String("product_name", "Quadrix");
        device->version = Engine::Settings::Current().String("version", "1.0");
        device->bundleId = Engine::Settings::Current().String("bundle_id");
        if (options.locale) device->locale = *options.locale;
        services.device = device;
        _reachability = std::make_shared<Engine::ScriptedReachability>();
        _urlOpener = std::make_shared<Engine::RecordingUrlOpener>();
        services.reachability = _reachability;
        services.urlOpener = _urlOpener;
        ScriptPings();
        // "online off" is the device without a network: nothing but built-in files can be read.
        Engine::Http::SetNetworkGate([reachability = _reachability] { return reachability->IsReachable(); });
    } else {
        auto device = std::make_shared<Engine::DesktopDevice>();
        if (options.locale) device->SetLocale(*options.locale);
        services.device = device;
        services.reachability = std::make_shared<Engine::DesktopReachability>();
        services.urlOpener = std::make_shared<Engine::DesktopUrlOpener>();
    }
    Engine::DeviceServices::SetCurrent(std::move(services));
}

} // namespace App
