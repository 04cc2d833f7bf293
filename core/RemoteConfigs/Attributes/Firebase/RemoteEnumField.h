/*
 * Joins the enum text conversions with the marker that the Firebase mapper requires.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteEnumField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteEnumField final : public Abstract::AbstractRemoteEnumField, public IFirebaseRemoteField {
public:
    // enumType has no default, as it supplies the names and numbers that texts are matched
    // against.
    RemoteEnumField(std::string name, EnumType enumType, bool applySuffix = false)
        : AbstractRemoteEnumField(std::move(name), std::move(enumType), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
