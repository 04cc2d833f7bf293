#pragma once
#include <functional>
#include <string>

namespace VxCore::GameplayStrategy::Levels {

// The remote values the levels manager reads; RemoteConfigManager's unless a
// test or tool supplies its own.
struct LevelsRemoteValues {
    std::function<int()> levelsCount;         // levels_count
    std::function<std::string()> startLevels; // start_levels
    std::function<bool()> fetched;            // RemoteConfigManager::Fetched
    std::function<bool()> initialized;        // RemoteConfigManager::Initialized

    static LevelsRemoteValues FromRemoteConfig();
};

} // namespace VxCore::GameplayStrategy::Levels
