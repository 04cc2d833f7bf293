/*
 * Turns the mangled name of a type into readable dotted text, and can cut that down to its last
 * part.
 */
#include "engine/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string DottedTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (auto pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1))
        name.replace(pos, 2, ".");
    return name;
}

std::string SimpleTypeName(std::type_index type) {
    std::string name = DottedTypeName(type);
    const auto arguments = name.find('<');
    // Searching back from the first '<' skips dots in template arguments: "A.Box<B.C>" gives
    // "Box<B.C>".
    const auto dot = name.rfind('.', arguments == std::string::npos ? std::string::npos : arguments);
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Engine
