/*
 * Joins the boolean text conversions with the marker that the Firebase mapper requires, adding no
 * behaviour of its own.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteBoolField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteBoolField final : public Abstract::AbstractRemoteBoolField, public IFirebaseRemoteField {
public:
    // By default the name is used without a suffix.
    explicit RemoteBoolField(std::string name, bool applySuffix = false)
        : AbstractRemoteBoolField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
