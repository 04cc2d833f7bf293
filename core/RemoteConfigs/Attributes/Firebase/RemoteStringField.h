/*
 * Joins the string text conversions with the marker that the Firebase mapper requires, adding no
 * behaviour of its own.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteStringField.h"
#include "core/RemoteConfigs/Attributes/IFirebaseRemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase {

class RemoteStringField final : public Abstract::AbstractRemoteStringField, public IFirebaseRemoteField {
public:
    // By default the name is used without a suffix.
    explicit RemoteStringField(std::string name, bool applySuffix = false)
        : AbstractRemoteStringField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase
