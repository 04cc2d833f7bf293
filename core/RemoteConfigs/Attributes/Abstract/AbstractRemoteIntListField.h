/*
 * Gives a remote field its integer-list text conversions, while the name and suffix stay with
 * RemoteField.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// A JSON array of integers. Value: std::vector<int>.
class AbstractRemoteIntListField : public RemoteField {
public:
    // False leaves convertedValue as it was, with no partial list.
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
    // value must hold a std::vector<int>, or any_cast throws.
    std::string ToJson(const std::any& value) const override;

protected:
    AbstractRemoteIntListField(std::string name, bool applySuffix)
        : RemoteField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
