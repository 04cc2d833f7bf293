/*
 * Builds the game's scene for a run and gives the harness its hooks for reading and steering it.
 * SetUpGameScene clears process-wide state, sets up analytics, fills and builds the container,
 * then creates the scene objects in an order that later steps rely on. The lookups behind the
 * hooks search afresh at each call and keep no window or service, so a missing one gives null or
 * an empty value. Some hooks hold the Application by reference and must not outlive it;
 * Harness::Launch drops them before it destroys the application.
 */
#include "app/GameSetup.h"

#include "app/AdsContext.h"
#include "app/AnalyticsSetup.h"
#include "app/Application.h"
#include "app/WindowStack.h"
#include "core/Installers/CoreInstaller.h"
#include "core/Loading/Installers/CoreLoadingInstaller.h"
#include "core/Loading/Loading/CoreLoader.h"
#include "core/Loading/Waiting/WaitersController.h"
#include "engine/DI/Container.h"
#include "engine/Io/Files.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Scene.h"
#include "engine/desktop/Desktop.h"
#include "framework/Ads/AdsInstaller.h"
#include "framework/DebugPanel/DebugPanelInstaller.h"
#include "framework/Firebase/FirebaseInstaller.h"
#include "framework/Firebase/FirebaseManager.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MainManager/MainManagerInstaller.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/UI/CanvasScaler.h"
#include "framework/UI/DynamicCanvasScaler.h"
#include "framework/Windows/WindowManager.h"
#include "game/GameplayStrategy/QuadrixLevelDump.h"
#include "game/Levels/QuadrixLevelsManager.h"
#include "game/Templates/GameTemplates.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"
#include "services/Ads/AdViews.h"
#include "services/Ads/MediationService.h"
#include "services/Cloud/CloudServices.h"
#include "services/Cloud/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

namespace App {
namespace {

using VxCore::Windows::WindowManager;

// The top-most open window that plays a level.
Quadrix::QuadrixGameWindow* LevelWindow() {
    const auto* manager = WindowManager::Instance();
    if (!manager) return nullptr;
    const auto& open = manager->OpenedWindows();
    // Walked from the end, where the top-most window is. Another kind of window lying over the
    // level fails the cast and is passed over, so the level below it is still found.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto* window = dynamic_cast<Quadrix::QuadrixGameWindow*>(it->Get())) return window;
    return nullptr;
}

// A window whose gameplay does not exist yet counts as no level, just like no window;
// Harness::Dump then writes "level": null.
std::optional<std::string> LevelJson() {
    auto* window = LevelWindow();
    if (!window || !window->Gameplay()) return std::nullopt;
    return Quadrix::QuadrixLevelDump(*window->Gameplay(), window->LevelIndex()).dump();
}

// Any link of the chain may be missing; null then passes through to the end, and
// Harness::TapObject reports the cell as not there.
Engine::GameObject* CellObject(int index) {
    auto* window = LevelWindow();
    auto* field = window ? window->FieldView() : nullptr;
    auto* cell = field ? field->CellView(index) : nullptr;
    return cell ? &cell->gameObject() : nullptr;
}

Engine::GameObject* WordObject(int index) {
    auto* window = LevelWindow();
    auto* words = window ? window->WordsView() : nullptr;
    // A negative index is refused before the cast, because -1 would turn into the largest
    // std::size_t value.
    auto* row = words && index >= 0 ? words->Row(static_cast<std::size_t>(index)) : nullptr;
    return row ? &row->gameObject() : nullptr;
}

// "loading" and "cloud" of the dump.
std::vector<std::pair<std::string, std::string>> StartUpMembers(Engine::DI::Container& container) {
    using Modules::Core::Loading::Scripts::Loading::CoreLoader;
    using Modules::Core::Loading::Scripts::Waiting::WaitersController;
    nlohmann::json loading = {
        {"done", CoreLoader::Instance() && CoreLoader::Instance()->IsLoadingCompleted()},
        {"waiters", nlohmann::json::array()}};
    // The container knows only the interface, while CompletedWaiters belongs to the concrete
    // class, hence the cast. If nothing is bound or the cast fails, "waiters" stays an empty
    // array.
    auto* controller = dynamic_cast<WaitersController*>(
        container.TryResolve<Modules::Core::Platform::Interfaces::IWaitersController>());
    if (controller) loading["waiters"] = controller->CompletedWaiters();

    const auto* firebase = CustomPlugins::AdsAndAnalytics::Firebase::Scripts::FirebaseManager::Instance();
    const auto* services = firebase ? firebase->Cloud() : nullptr;
    // Without a FirebaseManager the flags are false and the group id is empty, so the members keep
    // the same shape and "expect" can address them in every run.
    const nlohmann::json cloud = {{"ready", firebase && firebase->IsReady.Value()},
                                  {"group_id", firebase ? firebase->GroupID() : std::string()},
                                  {"fetched", firebase && firebase->IsFetched.Value()},
                                  {"crash_collection", services && services->CrashCollectionEnabled()},
                                  {"errors_only_log", services && services->LogLevelErrorsOnly()}};
    // Each value travels as JSON text, which Harness::Dump parses again and adds under its name.
    return {{"loading", loading.dump()}, {"cloud", cloud.dump()}};
}

// What a process keeps in memory starts empty in every run, as after a real start.
void ResetProcessState() {
    // The harness's "relaunch" builds a new Application in the same process, where static data
    // survives. Static state added to the game needs its reset here, or one run leaks into the
    // next.
    Quadrix::QuadrixLevelsManager::ResetLevels();
    VxCore::RemoteConfigManager::Reset();
    VxCore::Localization::LocalizationManager::Reset();
    VxCore::Tools::ConnectionChecker::Reset();
    Services::Cloud::RemoteConfigClient::SetDefaultInstance(nullptr);
    ResetAnalytics();
}

// The application-wide context: each module's bindings, in the order they are installed. A new
// service is one installer here (or one binding inside its module's installer).
std::vector<std::unique_ptr<Engine::DI::Installer>> ProjectInstallers() {
    std::vector<std::unique_ptr<Engine::DI::Installer>> installers;
    installers.push_back(std::make_unique<Ostrel::Core::Installers::CoreInstaller>());
    installers.push_back(
        std::make_unique<Modules::Core::Loading::Scripts::Installers::CoreLoadingInstaller>());
    installers.push_back(
        std::make_unique<CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Installers::FirebaseInstaller>());
    // Its bindings refer to objects of the current analytics run, so SetUpAnalytics must be done
    // before InstallBindings is called on it.
    installers.push_back(MakeAnalyticsInstaller());
    installers.push_back(std::make_unique<VxCore::Ads::AdsInstaller>());
    installers.push_back(std::make_unique<VxCore::DebugPanel::DebugPanelInstaller>());
    return installers;
}

} // namespace

void SetUpGameScene(Engine::DI::Container& container) {
    // Has to precede SetUpAnalytics: it drops the current analytics run, and the analytics
    // installer would then find none.
    ResetProcessState();
    Quadrix::RegisterGameTemplates();
    // Analytics first, so the main manager's start already has somewhere to send.
    SetUpAnalytics();
    // The installers are destroyed when this loop ends, before Build, so a binding must not refer
    // back to its installer.
    for (const auto& installer : ProjectInstallers())
        installer->InstallBindings(container);
    container.Build();
    // Waits for Build because it resolves services from the container.
    ConnectAnalytics(container);

    auto& canvas = Engine::GameObject::Create("Canvas");
    canvas.transform().Stretch();
    // The layout keeps the phone's reference width on any screen.
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<VxCore::UI::CanvasScaler>();
    canvas.AddComponent<VxCore::UI::DynamicCanvasScaler>();
    // The canvas's children are added from bottom to top: windows, save notice, banner, splash.
    // Moving one of these steps changes what covers what.
    auto& windows = canvas.AddChild("Windows");
    windows.transform().Stretch();
    auto& manager = canvas.AddComponent<WindowManager>();
    manager.SetWindowsParent(windows);
    // Above every window, below the splash: shown while progress cannot be saved.
    if (const auto* notice = Engine::Resources::Load("SaveFailureNotice"))
        Engine::Instantiate(*notice, &canvas);
    // Optional, like the notice and the splash: if no template is found under the name, the step
    // is skipped.
    if (const auto* banner = Engine::Resources::Load("DevBanner")) Engine::Instantiate(*banner, &canvas);
    // The splash is already on screen when the scene starts, above every window.
    if (const auto* splash = Engine::Resources::Load("SplashWindow")) {
        auto& copy = Engine::Instantiate(*splash, &canvas);
        manager.SetSplashWindow(copy.GetComponent<VxCore::Windows::BaseWindow>());
    }
    // Before the main manager: its first push of remote values goes to the ad placements.
    Engine::GameObject::Create("Ads").AddComponent<AdsContext>();
    // Comes last, when the container, the window manager and the ad placements are in place.
    Engine::GameObject::Create("MainManagerInstaller").AddComponent<VxCore::MainManagerInstaller>();
}

HarnessHooks GameHarnessHooks(Application& app) {
    HarnessHooks hooks;
    hooks.openWindows = OpenWindowStack;
    hooks.levelJson = LevelJson;
    hooks.cellObject = CellObject;
    hooks.wordObject = WordObject;
    hooks.eventsJson = OutboxEventsJson;
    hooks.upload = UploadAnalyticsNow;
    hooks.dumpMembers = [&app] { return StartUpMembers(app.Container()); };
    hooks.mediation = AdsContext::Mediation;
    // Holds one root at most, and none without a mediation service or its overlay.
    // Harness::TapName appends the roots to the open windows and searches from the back, so a
    // button on an ad wins over one of the same name in a window.
    hooks.overlayRoots = [] {
        std::vector<Engine::GameObject*> roots;
        auto* mediation = AdsContext::Mediation();
        if (auto* overlay = mediation ? mediation->Overlay() : nullptr)
            roots.push_back(&overlay->gameObject());
        return roots;
    };
    // The harness puts the file name before the error text, so a failure reads "screenshot a.png:
    // could not write the picture (see the log)".
    hooks.screenshot = [&app](const std::string& file, std::string& error) {
        if (Engine::Desktop::RenderSceneToPng(app.Scene(), file, Engine::Desktop::DefaultWidth,
                                              Engine::Desktop::DefaultHeight,
                                              Engine::Files::AssetsDir().string()))
            return true;
        error = "could not write the picture (see the log)";
        return false;
    };
    return hooks;
}

} // namespace App
