#include "framework/GameplayStrategy/Levels/LevelsRemoteValues.h"

#include "framework/RemoteConfig/RemoteConfigManager.h"

namespace VxCore::GameplayStrategy::Levels {

LevelsRemoteValues LevelsRemoteValues::FromRemoteConfig() {
    return {[] { return RemoteConfigManager::GetInt("levels_count"); },
            [] { return RemoteConfigManager::GetString("start_levels"); },
            [] { return RemoteConfigManager::Fetched(); }, [] { return RemoteConfigManager::Initialized(); }};
}

} // namespace VxCore::GameplayStrategy::Levels
