#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"
#include "core/RemoteConfigs/EnumType.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// The exact name of a member, or a decimal number equal to a member's value. Value: the enum.
class AbstractRemoteEnumField : public RemoteField {
public:
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
    std::string ToJson(const std::any& value) const override;

protected:
    AbstractRemoteEnumField(std::string name, EnumType enumType, bool applySuffix)
        : RemoteField(std::move(name), applySuffix), _enumType(std::move(enumType)) {}

private:
    EnumType _enumType;
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
