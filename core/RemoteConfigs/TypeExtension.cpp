/*
 * Collects an asset's members through its virtual AppendInstanceMembers, which is protected and
 * reachable here by friendship.
 */
#include "core/RemoteConfigs/TypeExtension.h"

namespace Modules::Core::Scripts::RemoteConfigs {

std::vector<InstanceMember> TypeExtension::GetAllInstanceMembers(RemoteConfig* remoteConfig) {
    std::vector<InstanceMember> members;
    if (remoteConfig) remoteConfig->AppendInstanceMembers(members);
    return members;
}

} // namespace Modules::Core::Scripts::RemoteConfigs
