#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// "true" or "false" in any letter case; "1" and "0" are not booleans here. Value: bool.
class AbstractRemoteBoolField : public RemoteField {
public:
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
    std::string ToJson(const std::any& value) const override;

protected:
    AbstractRemoteBoolField(std::string name, bool applySuffix) : RemoteField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
