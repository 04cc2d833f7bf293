/*
 * Gives a remote field its float text conversions, while the name and suffix stay with
 * RemoteField.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// Any invariant-culture number notation. Value: float.
class AbstractRemoteFloatField : public RemoteField {
public:
    // False leaves convertedValue as it was.
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
    // value must hold a float; a double makes any_cast throw.
    std::string ToJson(const std::any& value) const override;

protected:
    AbstractRemoteFloatField(std::string name, bool applySuffix)
        : RemoteField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
