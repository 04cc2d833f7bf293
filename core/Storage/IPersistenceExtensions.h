#pragma once
#include "core/Storage/IPersistence.h"

#include <string>
#include <typeinfo>

namespace Ostrel::Storage {

class IPersistenceExtensions {
public:
    // The namespace-qualified name of the object's run-time type, e.g. "Ostrel.Ads.Models.Cache".
    static std::string GetDefaultSaveKey(const IPersistence& persistence);
    // The same form for any type.
    static std::string FullTypeName(const std::type_info& type);
};

} // namespace Ostrel::Storage
