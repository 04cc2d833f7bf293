/*
 * Joins the int text conversions with the marker that the Firebase mapper requires, adding no
 * behaviour of its own.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteIntField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteIntField final : public Abstract::AbstractRemoteIntField, public IFirebaseRemoteField {
public:
    // By default the name is used without a suffix.
    explicit RemoteIntField(std::string name, bool applySuffix = false)
        : AbstractRemoteIntField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
