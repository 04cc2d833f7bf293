#pragma once
#include "core/Platform/Enum/AdType.h"
#include "core/RemoteConfigs/IAttributeSuffix.h"
#include "core/RemoteConfigs/RemoteConfig.h"

#include <string>

namespace Ostrel::Core::Ads {

// A remote-configurable cooldown rule; its remote keys carry the suffix it names.
class AbstractAdCooldownConfig : public Modules::Core::Scripts::RemoteConfigs::RemoteConfig,
                                 public Modules::Core::Scripts::RemoteConfigs::IAttributeSuffix {
public:
    std::string RemoteFieldSuffix() const override = 0;
    virtual std::string Id() const = 0;
    virtual Modules::Core::Platform::Enum::AdType AdsType() const = 0;
    // Seconds.
    virtual float Cooldown() const = 0;
};

} // namespace Ostrel::Core::Ads
