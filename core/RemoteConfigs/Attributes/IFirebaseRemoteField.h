#pragma once

namespace Modules::Core::Scripts::RemoteConfigs::Attributes {

// Marker: only attributes carrying it are filled by the Firebase mapper.
class IFirebaseRemoteField {
public:
    virtual ~IFirebaseRemoteField() = default;
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes
