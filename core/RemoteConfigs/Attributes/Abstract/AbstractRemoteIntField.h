/*
 * Gives a remote field its int text conversions, while the name and suffix stay with RemoteField.
 */
#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract {

// A decimal 32-bit integer. Value: int.
class AbstractRemoteIntField : public RemoteField {
public:
    // False leaves convertedValue as it was.
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
    // value must hold an int, or any_cast throws.
    std::string ToJson(const std::any& value) const override;

protected:
    AbstractRemoteIntField(std::string name, bool applySuffix) : RemoteField(std::move(name), applySuffix) {}
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract
