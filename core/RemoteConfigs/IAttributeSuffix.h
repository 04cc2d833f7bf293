#pragma once
#include <string>

namespace Modules::Core::Scripts::RemoteConfigs {

// Implemented by a configuration asset whose remote keys carry a per-instance suffix.
class IAttributeSuffix {
public:
    virtual ~IAttributeSuffix() = default;
    virtual std::string RemoteFieldSuffix() const = 0;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
