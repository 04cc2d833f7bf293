/*
 * Joins the float text conversions with the marker that the Firebase mapper requires, adding no
 * behaviour of its own.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteFloatField final : public Abstract::AbstractRemoteFloatField, public IFirebaseRemoteField {
public:
    // By default the name is used without a suffix.
    explicit RemoteFloatField(std::string name, bool applySuffix = false)
        : AbstractRemoteFloatField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
