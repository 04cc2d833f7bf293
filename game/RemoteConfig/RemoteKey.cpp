/*
 * Looks up a key's declaration by using its enum value as the index, so reordering RemoteKey alone
 * would mix up the values.
 */
#include "game/RemoteConfig/RemoteKey.h"

#include "framework/RemoteConfig/RemoteValues.h"

namespace Quadrix {

const VxCore::RemoteValue& Declaration(RemoteKey key) {
    return *VxCore::RemoteValues::All().at(static_cast<std::size_t>(key));
}

std::string_view ToString(RemoteKey key) { return Declaration(key).Key(); }

} // namespace Quadrix
