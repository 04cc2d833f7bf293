/*
 * Interface for filling a configuration asset's fields in place from remote values.
 */
#pragma once
#include "core/RemoteConfigs/RemoteConfig.h"

namespace Modules::Core::Scripts::RemoteConfigs {

class IRemoteConfigsMapper {
public:
    virtual ~IRemoteConfigsMapper() = default;
    virtual void SetRemoteConfigsValue(RemoteConfig& remoteConfig) = 0;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
