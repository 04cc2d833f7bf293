#include "framework/Windows/GameWindow/GameplayEnvironment.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/MainManager/MainManager.h"
#include "framework/Tools/ConnectionChecker.h"
#include "framework/Windows/WindowServices.h"
#include "services/Ping/IPing.h"

#include <gtest/gtest.h>

namespace VxCore::Windows {
namespace {

class CountingLevelsManager final : public GameplayStrategy::Levels::ILevelsManager {
public:
    int Increases = 0;
    void Init() override {}
    void StartTutor() override {}
    void StartLevel() override {}
    void IncreaseLevel() override { ++Increases; }
    int GetCurrentLangLevelIndex() override { return 0; }
    void SetCurrentLangLevelIndex(int) override {}
    std::vector<std::string> GetAvailableContentLanguages() override { return {}; }
    std::string GetContentLanguage() override { return "en"; }
    void SetContentLanguage(const std::string&) override {}
};

class TestMainManager final : public MainManager {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TestMainManager>(*this);
    }
    GameplayStrategy::Levels::ILevelsManager& LevelsManager() override { return levels; }
    std::map<std::string, std::variant<int, std::string>> RemoteDefaults() const override { return {}; }
    CountingLevelsManager levels;
};

TEST(GameplayEnvironmentTest, AdvancesTheLevelThroughTheMainManagersLevelsManager) {
    Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
    GameplayEnvironment environment;
    environment.IncreaseLevel(); // no main manager has handed out its levels manager yet: logged
    {
        // The inner scope destroys the main manager before the last checks, which need both global
        // pointers to be null again once it is gone.
        TestMainManager main;
        MainManager::SetInstance(&main);
        // Publishes the levels manager in WindowServices; setting the instance comes first.
        main.HandOutServices();
        environment.IncreaseLevel();
        EXPECT_EQ(main.levels.Increases, 1);
    }
    EXPECT_EQ(MainManager::Instance(), nullptr);
    EXPECT_EQ(WindowServices::Current().levelsManager, nullptr) << "a gone main manager's levels manager";
    Engine::Log::ResetSink();
}

// A ping that answers at once, as a reachable host does.
struct AnsweringPing final : Services::Ping::IPing {
    bool IsDone() override { return true; }
    int Time() const override { return 3; }
};

TEST(GameplayEnvironmentTest, IsOnlineOnceThePingAnswersAndWhileTheNetworkIsThere) {
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
    auto reachability = std::make_shared<Engine::ScriptedReachability>();
    Engine::DeviceServices::SetCurrent({nullptr, nullptr, reachability});
    Tools::ConnectionChecker::Reset();
    Tools::ConnectionChecker::SetPingFactory(
        [](const std::string&) { return std::make_unique<AnsweringPing>(); });
    GameplayEnvironment environment;
    EXPECT_FALSE(environment.IsOnline());
    Engine::GameObject::Create("Checker").AddComponent<Tools::ConnectionChecker>();
    // The checker does its work while the runtime ticks, so the answer turns from false to true
    // only after these frames.
    for (int i = 0; i < 12; ++i)
        runtime.Tick();
    EXPECT_TRUE(environment.IsOnline());
    // No tick follows, so the earlier ping answer still stands and the lost network alone has to
    // turn the result false.
    reachability->online = false;
    EXPECT_FALSE(environment.IsOnline());
    Tools::ConnectionChecker::SetPingFactory({});
    Tools::ConnectionChecker::Reset();
    Engine::DeviceServices::Reset();
}

} // namespace
} // namespace VxCore::Windows
