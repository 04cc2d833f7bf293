#pragma once
#include <string>
#include <typeindex>

namespace Engine {

// The namespace-qualified name of a type in dotted form, e.g. "Modules.Core.Platform.Commands.ActionCommand".
std::string DottedTypeName(std::type_index type);
// The name without its namespaces e.g. "ActionCommand".
std::string SimpleTypeName(std::type_index type);

} // namespace Engine
