#pragma once
#include "core/RemoteConfigs/Attributes/RemoteField.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Modules::Core::Scripts::RemoteConfigs {

// One instance field of a configuration asset, as the remote mapping sees it: its name, the
// remote-field attribute it carries (none for a plain field) and typed access to it.
struct InstanceMember {
    std::string Name;
    std::shared_ptr<Attributes::RemoteField> Attribute;
    std::function<std::any()> Get;
    std::function<void(const std::any&)> Set;
};

// A member bound to `field`; the attribute's parsed value must be of type T.
template <typename T>
InstanceMember Member(std::string name, T& field,
                      std::shared_ptr<Attributes::RemoteField> attribute = nullptr) {
    return {std::move(name), std::move(attribute), [&field] { return std::any(field); },
            [&field](const std::any& value) { field = std::any_cast<const T&>(value); }};
}

} // namespace Modules::Core::Scripts::RemoteConfigs
