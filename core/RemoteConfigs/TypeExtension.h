#pragma once
#include "core/RemoteConfigs/RemoteConfig.h"

#include <vector>

namespace Modules::Core::Scripts::RemoteConfigs {

class TypeExtension {
public:
    // The instance fields of the asset's type and all its base types, the most basic first;
    // nothing for no asset.
    static std::vector<InstanceMember> GetAllInstanceMembers(RemoteConfig* remoteConfig);
};

} // namespace Modules::Core::Scripts::RemoteConfigs
