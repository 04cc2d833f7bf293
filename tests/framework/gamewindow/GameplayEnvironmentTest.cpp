#include "framework/Windows/GameWindow/GameplayEnvironment.h"
#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedReachability.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/MainManager/MainManager.h"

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
    environment.IncreaseLevel(); // no main manager yet: logged, nothing else
    {
        TestMainManager main;
        MainManager::SetInstance(&main);
        environment.IncreaseLevel();
        EXPECT_EQ(main.levels.Increases, 1);
    }
    EXPECT_EQ(MainManager::Instance(), nullptr);
    Engine::Log::ResetSink();
}

TEST(GameplayEnvironmentTest, IsOnlineFollowsTheDevicesReachability) {
    auto reachability = std::make_shared<Engine::ScriptedReachability>();
    Engine::DeviceServices::SetCurrent({nullptr, nullptr, reachability});
    GameplayEnvironment environment;
    EXPECT_TRUE(environment.IsOnline());
    reachability->online = false;
    EXPECT_FALSE(environment.IsOnline());
    Engine::DeviceServices::Reset();
}

} // namespace
} // namespace VxCore::Windows
