/*
 * Assembles the analytics of one run and keeps them in a single process-wide holder. The service
 * clients share one outbox, and each back-end component in the scene gets the hub, the model and
 * its own client. SetUpAnalytics has to come first, then the installer's bindings, then
 * ConnectAnalytics, since the last two dereference the run without a check. OutboxEventsJson and
 * UploadAnalyticsNow accept a missing run and answer with an empty list or false.
 */
#include "app/AnalyticsSetup.h"

#include "core/Analytics/AdsAnalytics.h"
#include "core/Analytics/Backends/AmplitudeAnalyticsManager.h"
#include "core/Analytics/Backends/AppsflyerAnalyticsManager.h"
#include "core/Analytics/Backends/ByteBrewAnalyticsManager.h"
#include "core/Analytics/Backends/FacebookAnalyticsManager.h"
#include "core/Analytics/Backends/FirebaseAnalyticsManager.h"
#include "core/Analytics/Data/AnalyticsModel.h"
#include "core/Analytics/UA/UAEventsController.h"
#include "core/Analytics/UA/UAEventsWaiter.h"
#include "core/Platform/Interfaces/IAds.h"
#include "core/Storage/Storage.h"
#include "engine/Core/Log.h"
#include "engine/DI/Container.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "framework/Firebase/FirebaseManager.h"
#include "services/Analytics/AmplitudeClient.h"
#include "services/Analytics/AnalyticsOutbox.h"
#include "services/Analytics/AppsFlyerClient.h"
#include "services/Analytics/ByteBrewClient.h"
#include "services/Analytics/EventUploader.h"
#include "services/Analytics/FacebookClient.h"
#include "services/Analytics/FirebaseAnalyticsClient.h"

#include <nlohmann/json.hpp>

namespace App {
namespace {

using namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts;
using ByteBrewBackend =
    CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts::ByteBrewAnalyticsManager;
using Ostrel::Core::Platform::Analytics::AnalyticsStatus;
using Ostrel::Core::Platform::Analytics::AnalyticsStatusExtension;
namespace Stand = Services::Analytics;

// What one run keeps; the back-end components belong to the scene.
struct AnalyticsRun {
    std::shared_ptr<Stand::AnalyticsOutbox> outbox;
    std::shared_ptr<Stand::FirebaseAnalyticsClient> firebase;
    std::shared_ptr<Stand::AppsFlyerClient> appsflyer;
    std::shared_ptr<Stand::FacebookClient> facebook;
    std::shared_ptr<Stand::AmplitudeClient> amplitude;
    std::shared_ptr<Stand::ByteBrewClient> bytebrew;
    std::shared_ptr<AdsAnalytics> hub;
    std::shared_ptr<::Ads::Data::AnalyticsModel> model;
    std::unique_ptr<UAEventsController> uaEvents;
    FirebaseAnalyticsManager* firebaseBackend = nullptr; // owned by the scene
    // Declared last and so destroyed first, while the members above still exist.
    Engine::Rx::Disposable cloudReady;
};

// Returns the holder itself, so callers can fill, empty or test it. It is null before the first
// SetUpAnalytics and after ResetAnalytics.
std::unique_ptr<AnalyticsRun>& Run() {
    static std::unique_ptr<AnalyticsRun> run;
    return run;
}

// Puts the back-end on a new child of root, constructed with the run's hub and model, so both must
// exist before the first call. The returned reference belongs to the scene, not to the run.
template <typename Backend, typename Client>
Backend& AddBackend(Engine::GameObject& root, const char* name, AnalyticsRun& run,
                    const std::shared_ptr<Client>& client) {
    return root.AddChild(name).AddComponent<Backend>(run.hub, run.model, client);
}

} // namespace

void ResetAnalytics() {
    // The manager lets go of the hub before the run goes, so senders no longer reach it while the
    // rest is torn down.
    VxCore::Analytics::VxAnalyticsManager::SetAnalytics(nullptr);
    Run().reset();
}

// Works on a local run and stores it only as the last step: until then Run() is null, and neither
// the installer nor ConnectAnalytics may be used.
void SetUpAnalytics() {
    ResetAnalytics();
    const auto& settings = Engine::Settings::Current();
    auto run = std::make_unique<AnalyticsRun>();
    run->outbox = std::make_shared<Stand::AnalyticsOutbox>(static_cast<std::size_t>(
        settings.Int("analytics_outbox_max_rows", static_cast<int>(Stand::AnalyticsOutbox::DefaultMaxRows))));
    try {
        run->outbox->Attach(Engine::Prefs::Current());
    } catch (const Engine::PrefsError& error) {
        // Events then live in memory for this run only.
        Engine::Log::Error(error.what());
    }
    // All five clients write to the same outbox, which OutboxEventsJson can then list as a whole
    // or for one back-end.
    run->firebase = std::make_shared<Stand::FirebaseAnalyticsClient>(run->outbox);
    run->appsflyer = std::make_shared<Stand::AppsFlyerClient>(run->outbox);
    run->facebook = std::make_shared<Stand::FacebookClient>(run->outbox);
    run->amplitude = std::make_shared<Stand::AmplitudeClient>(run->outbox);
    run->bytebrew = std::make_shared<Stand::ByteBrewClient>(run->outbox);
    // Until the consent dialog exists, the configured status stands for the player's answer.
    const auto status = AnalyticsStatusExtension::Parse(
        settings.String("analytics_default_status", "enabled").c_str(), AnalyticsStatus::Enabled);
    run->hub = std::make_shared<AdsAnalytics>(status);
    run->model = std::make_shared<::Ads::Data::AnalyticsModel>(std::make_shared<Ostrel::Storage::Storage>());
    // Set before the scene objects are created, so an event sent through the manager while a
    // back-end starts already finds the hub.
    VxCore::Analytics::VxAnalyticsManager::SetAnalytics(run->hub);

    auto& root = Engine::GameObject::Create("Analytics");
    auto& firebase =
        AddBackend<FirebaseAnalyticsManager>(root, "FirebaseAnalyticsManager", *run, run->firebase);
    AddBackend<AppsflyerAnalyticsManager>(root, "AppsflyerAnalyticsManager", *run, run->appsflyer);
    AddBackend<FacebookAnalyticsManager>(root, "FacebookAnalyticsManager", *run, run->facebook);
    auto& inhouseObject = root.AddChild("AmplitudeAnalyticsManager");
    // The object stays inactive while the component gets its endpoint and key, so both are in
    // place when it is activated. AddBackend leaves no room for that, which is why this back-end
    // is added by hand.
    inhouseObject.SetActive(false);
    auto& inhouse =
        inhouseObject.AddComponent<AmplitudeAnalyticsManager>(run->hub, run->model, run->amplitude);
    inhouse.ProdUrl = settings.String("analytics_endpoint");
    inhouse.AmplitudeKey = settings.String("amplitude_api_key");
    inhouseObject.SetActive(true);
    AddBackend<ByteBrewBackend>(root, "ByteBrewAnalyticsManager", *run, run->bytebrew);
    // Closed only after all five back-ends have been added; a new back-end belongs above this
    // line.
    run->hub->CloseRegistration();

    // A plain pointer, usable only while the scene keeps the component; ConnectAnalytics calls
    // Init through it.
    run->firebaseBackend = &firebase;

    // The AppsFlyer id is passed as a function, so it is read when the controller asks and not
    // fixed here. The capture shares ownership of the client, so the function does not depend on
    // the run's own pointer.
    run->uaEvents = std::make_unique<UAEventsController>(
        run->hub, run->model, Configs::UAEventsConfig{},
        [appsflyer = run->appsflyer] { return appsflyer->GetAppsFlyerId(); });
    Run() = std::move(run);
}

void ConnectAnalytics(Engine::DI::Container& container) {
    auto& run = *Run();
    // Without an IAds binding, rewarded videos are not counted. The handler holds the controller
    // by plain pointer, so the run must outlive the events of the ad service.
    if (auto* ads = container.TryResolve<Ostrel::Core::Platform::Interfaces::IAds>())
        ads->EventRewardedVideoAdRewarded().Add(
            [ua = run.uaEvents.get()] { ua->OnRewardedVideoAdRewarded(); });
    // Readiness follows the cloud services both ways: a later false is passed on just as true is.
    if (auto* cloud = CustomPlugins::AdsAndAnalytics::Firebase::Scripts::FirebaseManager::Instance())
        run.cloudReady =
            cloud->IsReady.Subscribe([firebase = run.firebase](bool ready) { firebase->SetReady(ready); });
    else
        run.firebase->SetReady(true); // no cloud bootstrap in this run: nothing to wait for
    // Sends its queue now if the services are up, else as soon as they are.
    run.firebaseBackend->Init();
}

namespace {

class AnalyticsInstaller final : public Engine::DI::Installer {
public:
    // The hub, the model and the controller are bound by reference and stay owned by the run, so
    // it must not be reset while the container can still hand them out. The waiter is different:
    // the container creates it.
    void InstallBindings(Engine::DI::Container& container) override {
        auto& run = *Run();
        container.Bind<Ostrel::Core::Platform::Interfaces::IAnalytics, AdsAnalytics>().FromReference(
            *run.hub);
        container.Bind<::Ads::Data::AnalyticsModel>().FromReference(*run.model);
        container.Bind<UAEventsController>().FromReference(*run.uaEvents);
        container.Bind<Modules::Core::Platform::Interfaces::IWaiter>()
            .To<Waiters::UAEventsWaiter>()
            .AsCached();
    }
};

} // namespace

std::unique_ptr<Engine::DI::Installer> MakeAnalyticsInstaller() {
    return std::make_unique<AnalyticsInstaller>();
}

// The stored params text is parsed so that it nests as JSON and not as a quoted string. A row with
// params {"a":1} gives "params":{"a":1}, while cut-off text such as {"a": gives "params":{}. With
// no run the result is {"events":[]}.
std::string OutboxEventsJson(const std::string& backend) {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    if (const auto& run = Run()) {
        for (const auto& row : run->outbox->Rows(backend)) {
            // The last argument turns parse exceptions off: bad text gives a discarded value,
            // replaced below, so one bad row cannot stop the listing.
            auto params = nlohmann::ordered_json::parse(row.params, nullptr, false);
            events.push_back({{"backend", row.backend},
                              {"name", row.name},
                              {"params", params.is_discarded() ? nlohmann::ordered_json::object() : params},
                              {"utc", row.Utc()},
                              {"state", Stand::StateName(row.state)}});
        }
    }
    return nlohmann::ordered_json{{"events", std::move(events)}}.dump();
}

// True says that an uploader was there and was told to send, not that anything was delivered.
bool UploadAnalyticsNow() {
    const auto& run = Run();
    if (!run || !run->amplitude->Uploader()) return false;
    run->amplitude->Uploader()->SendNow();
    return true;
}

} // namespace App
