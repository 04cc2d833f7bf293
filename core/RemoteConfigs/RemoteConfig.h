#pragma once
#include "core/RemoteConfigs/InstanceMember.h"

#include <vector>

namespace Modules::Core::Scripts::RemoteConfigs {

class TypeExtension;

// Base of configuration assets whose marked fields are overwritten by remote values. Without
// reflection each asset lists its own fields; an override appends after calling its base's, so
// the most basic type's fields come first.
class RemoteConfig {
public:
    RemoteConfig();
    RemoteConfig(const RemoteConfig&);
    RemoteConfig& operator=(const RemoteConfig&) = default;
    virtual ~RemoteConfig();

    // Every asset alive now, in the order they were made: what a remote update maps.
    static const std::vector<RemoteConfig*>& Loaded();

protected:
    virtual void AppendInstanceMembers(std::vector<InstanceMember>& members) { (void)members; }

    friend class TypeExtension;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
