#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Ostrel::Core::Ads {

// A cooldown length from remote configuration: seconds from 0 to an hour. Anything else does not
// parse, so the rule keeps its previous length (and the mapper reports the issue).
class CooldownRemoteField final
    : public Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract::AbstractRemoteFloatField,
      public Modules::Core::Scripts::RemoteConfigs::Attributes::IFirebaseRemoteField {
public:
    static constexpr float MaxSeconds = 3600;

    CooldownRemoteField(std::string name, bool applySuffix)
        : AbstractRemoteFloatField(std::move(name), applySuffix) {}
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
};

} // namespace Ostrel::Core::Ads
