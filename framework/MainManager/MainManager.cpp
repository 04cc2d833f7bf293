/*
 * Starts the framework's managers, hands shared services to the windows and opens the first
 * screen. Awake runs Init, which sets everything up in order and passes the remote values on, now
 * and after each fetch; Start then schedules the first screen. A restart skips Init and goes
 * through StartFreshPlayer and ShowFirstScreen instead. Two static pointers record the current
 * instance and the owner of the services, so a manager that goes away clears only what is its own.
 */
#include "framework/MainManager/MainManager.h"

#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "engine/Io/Settings.h"
#include "engine/Tween/Sequence.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "framework/AppData/AppData.h"
#include "framework/Consent/ConsentManager.h"
#include "framework/DataManager/ADataManager.h"
#include "framework/DebugPanel/DebugPanelWindow.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MainManager/AAppConfig.h"
#include "framework/Notifications/NotificationsManager.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/RemoteConfig/RemoteValues.h"
#include "framework/Tools/AppRestarter.h"
#include "framework/Windows/Menu/DamagedDataDialog.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

namespace VxCore {
namespace {
std::vector<std::string> LanguageCodes(const std::vector<SystemLanguage>& languages) {
    std::vector<std::string> codes;
    for (auto language : languages)
        codes.push_back(language == SystemLanguage::Russian ? "ru" : "en");
    return codes;
}
} // namespace

MainManager::MainManager() = default;
MainManager::MainManager(const MainManager& other) = default;

// Repeats part of OnDestroy for an object destroyed without it. Both check ownership first, so
// running the two in turn does no harm.
MainManager::~MainManager() {
    if (_instance == this) _instance = nullptr;
    WithdrawServices();
}

void MainManager::Awake() { Init(); }

void MainManager::Init() {
    _instance = this;
    // Comes before the configuration check, so the windows have their services even when Init
    // stops early; the support address is then empty.
    HandOutServices();
    if (!_appConfig) {
        // The installer reports the fault; nothing here can run without the configuration.
        Engine::Log::Error("ProjectMainManager does not contain AppConfig");
        return;
    }
    DataManager->CheckDirectories();
    AnalyticsManager->Init();
    LevelsManager().Init();
    GiftManager->Init(_appConfig->EnableGifts());
    Localization::LocalizationManager::Init(LanguageCodes(_appConfig->AppLanguages()), *DataManager);
    RemoteConfigManager::Init(RemoteDefaults());
    // The setting turns reminders on for testing a configuration that keeps them off.
    if (_appConfig->EnableNotifications() || Engine::Settings::Current().Bool("notifications_enabled"))
        NotificationsManager::Init();
    ConsentManager::Init();
    // Subscribed before the first push below, which hands over the values available now so that
    // the managers need not wait for a fetch. RemoteConfigManager has to be initialised with its
    // defaults before either.
    _fetchedSubscription = RemoteConfigManager::OnFetched.Add([this] { SendRemoteParametersToManagers(); });
    SendRemoteParametersToManagers();
}

void MainManager::HandOutServices() {
    _servicesOwner = this;
    // The lambda below holds its own shared pointer, so the configuration outlives this object for
    // as long as the services are in use.
    const std::shared_ptr<const AAppConfig> config = _appConfig;
    Windows::WindowServices::SetCurrent(
        {.levelsManager = &LevelsManager(),
         .giftManager = GiftManager,
         .supportAddress = [config] { return config ? config->SupportUrl() : std::string{}; },
         .resetConsent = ConsentManager::ResetConsent,
         .showDebugPanel = [] { Windows::WindowManager::Show<DebugPanel::DebugPanelWindow>(false); }});
    // The restart can be called at any later time, so it holds a Ref it can test instead of a bare
    // this.
    Engine::Ref<MainManager> self(this);
    Tools::AppRestarter::SetRestart([self] {
        Windows::WindowManager::ShowSplashWindow();
        if (!self) return Engine::Log::Error("restart: there is no main manager to show the first screen");
        self->StartFreshPlayer();
        self->ShowFirstScreen();
    });
}

void MainManager::WithdrawServices() {
    // If a second manager has handed out its services since, the first one's end must not take
    // them away.
    if (_servicesOwner != this) return;
    _servicesOwner = nullptr;
    Windows::WindowServices::SetCurrent({});
    Tools::AppRestarter::SetRestart({});
}

void MainManager::SendRemoteParametersToManagers() {
    Ads::VxAdsManager::SetRemoteParameters(RemoteValues::AdsInterStart.Get(),
                                           RemoteValues::AdsInterDelay.Get(),
                                           RemoteValues::AdsInterIgnore.Get());
    GiftManager->SetConfig(RemoteValues::GiftConfig.Get());
}

void MainManager::Start() { ShowFirstScreen(); }

void MainManager::StartFreshPlayer() {
    // The managers are tested here because a restart can also come after an Init that stopped for
    // lack of a configuration.
    if (AnalyticsManager) AnalyticsManager->Init();
    if (GiftManager) GiftManager->ForgetStage();
}

void MainManager::ShowFirstScreen() {
    auto sequence = Engine::Tween::Sequence::Create();
    sequence->AppendInterval(1.0);
    // The new screen is opened before the splash goes, so no empty frame shows between them. The
    // damage dialog comes after it, to appear over the first screen.
    sequence->AppendCallback([this] {
        if (AppData::TutorFinished())
            Windows::WindowManager::Show<Windows::MainWindow>(true);
        else
            LevelsManager().StartTutor();
        Windows::WindowManager::HideSplashWindow();
        ReportDamagedStore();
        AnalyticsManager->AppLoad();
    });
    // The callback uses this, so the sequence is tied to the manager's life.
    sequence->SetOwner(*this);
}

void MainManager::ReportDamagedStore() {
    // A restart passes through here again in the same run; the flag keeps the dialog from being
    // shown twice.
    if (_damageReported || !Engine::Prefs::HasCurrent() || !Engine::Prefs::Current().WasDamaged()) return;
    _damageReported = true;
    Windows::WindowManager::Show<Windows::DamagedDataDialog>();
}

void MainManager::OnDestroy() {
    // The handler captures this and must not stay registered once the object is gone.
    RemoteConfigManager::OnFetched.Remove(_fetchedSubscription);
    if (_instance == this) _instance = nullptr;
    WithdrawServices();
}

} // namespace VxCore
