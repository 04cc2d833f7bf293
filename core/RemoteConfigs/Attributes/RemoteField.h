#pragma once
#include "core/RemoteConfigs/IAttributeSuffix.h"

#include <any>
#include <string>
#include <string_view>

namespace Modules::Core::Scripts::RemoteConfigs::Attributes {

// Marks a field of a configuration asset as filled from a remote key, and knows how to
// parse that key's text into the field's type.
class RemoteField {
public:
    virtual ~RemoteField() = default;

    // The key, with "_" + the suffix source's suffix when the field asks for it.
    std::string Name() const;
    void SetAttributeSuffix(const IAttributeSuffix* suffix) { m_attributeSuffix = suffix; }

    virtual bool TryParse(std::string_view stringValue, std::any& convertedValue) const = 0;
    // JSON text of a value of the field's type, recorded as the key's last good value.
    virtual std::string ToJson(const std::any& value) const = 0;

protected:
    RemoteField(std::string name, bool applySuffix) : m_name(std::move(name)), m_applySuffix(applySuffix) {}

private:
    std::string m_name;
    bool m_applySuffix;
    const IAttributeSuffix* m_attributeSuffix = nullptr;
};

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes
