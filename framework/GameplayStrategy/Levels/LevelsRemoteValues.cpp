/*
 * Supplies the default remote values as lambdas that query the remote config at each call, so
 * nothing is copied when the manager is built.
 */
#include "framework/GameplayStrategy/Levels/LevelsRemoteValues.h"

#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "framework/RemoteConfig/RemoteValues.h"

namespace VxCore::GameplayStrategy::Levels {

LevelsRemoteValues LevelsRemoteValues::FromRemoteConfig() {
    // Filled by position, so the order must follow the struct's fields.
    return {[] { return RemoteValues::LevelsCount.Get(); }, [] { return RemoteValues::StartLevels.Get(); },
            [] { return RemoteConfigManager::Fetched(); }, [] { return RemoteConfigManager::Initialized(); }};
}

} // namespace VxCore::GameplayStrategy::Levels
