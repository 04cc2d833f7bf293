/*
 * Joins the integer-list text conversions with the marker that the Firebase mapper requires,
 * adding no behaviour of its own.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteIntListField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteIntListField final : public Abstract::AbstractRemoteIntListField, public IFirebaseRemoteField {
public:
    // By default the name is used without a suffix.
    explicit RemoteIntListField(std::string name, bool applySuffix = false)
        : AbstractRemoteIntListField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
