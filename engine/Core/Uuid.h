#pragma once
#include <string>

namespace Engine {

// A random (version 4) UUID as 36 lower-case characters with hyphens.
std::string NewUuid();

} // namespace Engine
