#include "core/Storage/IPersistenceExtensions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Ostrel::Storage {

std::string IPersistence::ToString() const { return IPersistenceExtensions::FullTypeName(typeid(*this)); }

std::string IPersistenceExtensions::GetDefaultSaveKey(const IPersistence& persistence) {
    return FullTypeName(typeid(persistence));
}

std::string IPersistenceExtensions::FullTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keys use the dotted namespace form.
    for (auto pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1))
        name.replace(pos, 2, ".");
    return name;
}

} // namespace Ostrel::Storage
