/*
 * Joins the JSON object conversions with the marker that the Firebase mapper requires.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteJSONField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

// ObjectType needs a JSON writer as well as a reader, because the virtual ToJson is compiled along
// with TryParse.
template <typename ObjectType>
class RemoteJSONField final : public Abstract::AbstractRemoteJSONField<ObjectType>,
                              public IFirebaseRemoteField {
public:
    explicit RemoteJSONField(std::string name, bool applySuffix = false)
        : Abstract::AbstractRemoteJSONField<ObjectType>(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
