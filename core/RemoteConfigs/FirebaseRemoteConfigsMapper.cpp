/*
 * Walks an asset's members and, for each Firebase-marked one, asks the provider for the key's
 * text, parses it and writes the field. A text that parses is also stored as the key's default,
 * which a later unparsable text falls back to. Nothing is touched while the provider is absent or
 * not ready.
 */
#include "core/RemoteConfigs/FirebaseRemoteConfigsMapper.h"

#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"
#include "core/RemoteConfigs/TypeExtension.h"

namespace Modules::Core::Scripts::RemoteConfigs {

void FirebaseRemoteConfigsMapper::SetRemoteConfigsValue(RemoteConfig& remoteConfig) {
    IRemoteConfigsProvider* provider = _provider ? _provider() : nullptr;
    if (!provider || !provider->IsReady()) return;
    const auto* suffix = dynamic_cast<const IAttributeSuffix*>(&remoteConfig);
    for (const auto& member : TypeExtension::GetAllInstanceMembers(&remoteConfig)) {
        if (!dynamic_cast<const Attributes::IFirebaseRemoteField*>(member.Attribute.get())) continue;
        // Must come before Apply, because the suffix becomes part of the key that Name() builds.
        if (suffix) member.Attribute->SetAttributeSuffix(suffix);
        Apply(*provider, member);
    }
}

void FirebaseRemoteConfigsMapper::Apply(IRemoteConfigsProvider& provider,
                                        const InstanceMember& member) const {
    const auto& attribute = *member.Attribute;
    const std::string name = attribute.Name();
    const std::string received = provider.GetConfig(name);
    std::any value;
    if (attribute.TryParse(received, value)) {
        provider.SetDefaultValue(name, received);
        member.Set(value);
        return;
    }
    // If the stored default does not parse either, the field keeps its value and no issue is
    // reported.
    if (!attribute.TryParse(provider.GetDefaultConfig(name), value)) return;
    member.Set(value);
    const std::string applied = attribute.ToJson(member.Get());
    provider.SetDefaultValue(name, applied);
    provider.HandleRemoteConfigIssue(name, received, applied);
}

} // namespace Modules::Core::Scripts::RemoteConfigs
