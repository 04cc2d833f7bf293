/*
 * Derives both the default save key and the log text from an object's run-time type name, so
 * renaming or moving a persisted class changes its default key.
 */
#include "core/Storage/IPersistenceExtensions.h"

#include "engine/Core/TypeName.h"

namespace Ostrel::Storage {

std::string IPersistence::ToString() const { return IPersistenceExtensions::FullTypeName(typeid(*this)); }

std::string IPersistenceExtensions::GetDefaultSaveKey(const IPersistence& persistence) {
    return FullTypeName(typeid(persistence));
}

std::string IPersistenceExtensions::FullTypeName(const std::type_info& type) {
    return Engine::DottedTypeName(type);
}

} // namespace Ostrel::Storage
