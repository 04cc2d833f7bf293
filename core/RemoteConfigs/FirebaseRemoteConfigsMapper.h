#pragma once
#include "core/RemoteConfigs/IRemoteConfigsMapper.h"
#include "core/RemoteConfigs/IRemoteConfigsProvider.h"

#include <functional>

namespace Modules::Core::Scripts::RemoteConfigs {

// Overwrites the Firebase-marked fields of an asset with the remote values, falling back to the
// run's last good value when a received text does not parse.
class FirebaseRemoteConfigsMapper final : public IRemoteConfigsMapper {
public:
    // The provider is looked up on every call: the cloud services may not exist yet.
    using ProviderLookup = std::function<IRemoteConfigsProvider*()>;
    explicit FirebaseRemoteConfigsMapper(ProviderLookup provider) : _provider(std::move(provider)) {}

    void SetRemoteConfigsValue(RemoteConfig& remoteConfig) override;

private:
    void Apply(IRemoteConfigsProvider& provider, const InstanceMember& member) const;

    ProviderLookup _provider;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
