/*
 * Builds the field's name afresh on each call.
 */
#include "core/RemoteConfigs/Attributes/RemoteField.h"

namespace Modules::Core::Scripts::RemoteConfigs::Attributes {

std::string RemoteField::Name() const {
    // Without a suffix source the plain name is used; "speed" with suffix "b" gives "speed_b".
    if (m_applySuffix && m_attributeSuffix) return m_name + "_" + m_attributeSuffix->RemoteFieldSuffix();
    return m_name;
}

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes
