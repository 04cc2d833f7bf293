#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace VxCore {
class AAppConfig;
class ADataManager;
namespace Analytics {
class VxAnalyticsManager;
}
namespace Gifts {
class GiftManager;
}
namespace GameplayStrategy::Levels {
class ILevelsManager;
}

// The application object: holds the data, analytics and gift managers and the
// configuration, initialises the game-level managers in a fixed order, pushes remote
// parameters to them and opens the first screen one second after start.
class MainManager : public Engine::Component {
public:
    MainManager();
    MainManager(const MainManager& other);
    ~MainManager() override;
    void RemapReferences(Engine::CloneContext& ctx) override;

    static MainManager* Instance() { return _instance; }
    static void SetInstance(MainManager* instance) { _instance = instance; }

    const AAppConfig* AppConfig() const { return _appConfig.get(); }
    virtual GameplayStrategy::Levels::ILevelsManager& LevelsManager() = 0;

    virtual void Init();
    // The built-in remote values by key name (the game's defaults table).
    virtual std::map<std::string, std::variant<int, std::string>> RemoteDefaults() const = 0;
    void SendRemoteParametersToManagers();
    // Runs once before the first frame and again on an in-place restart.
    void ShowFirstScreen();
    // After the player data was deleted: the new player gets what a first launch gives (user id,
    // session count, install date) and nothing of the old player's stays in memory.
    void StartFreshPlayer();
    // Hands the windows, the project pictures and the in-place restart what they need of this
    // object (Init does it first); they are taken back when it goes.
    void HandOutServices();

    // Set on the template.
    Engine::Ref<ADataManager> DataManager;
    Engine::Ref<Analytics::VxAnalyticsManager> AnalyticsManager;
    Engine::Ref<Gifts::GiftManager> GiftManager;
    std::shared_ptr<const AAppConfig> _appConfig;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WithdrawServices();
    // Once a run: the store was found damaged and only what could be read was kept.
    void ReportDamagedStore();

    static inline MainManager* _instance = nullptr;
    static inline MainManager* _servicesOwner = nullptr;
    std::uint64_t _fetchedSubscription = 0;
    bool _damageReported = false;
};

} // namespace VxCore
