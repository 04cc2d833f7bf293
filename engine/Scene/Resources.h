#pragma once
#include "engine/Scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Resources {

// Builds a template's prototype: a detached tree that is never live itself.
using Builder = std::function<std::unique_ptr<GameObject>()>;

// Registers (or replaces) the template of that name; its prototype is built on first Load.
void Register(std::string name, Builder builder);
bool Has(std::string_view name);
// Every registered name, sorted.
std::vector<std::string> Names();
// The prototype, or null when no template has that name or its builder failed (the
// failure is logged as an error naming the template).
GameObject* Load(std::string_view name);
void Unregister(std::string_view name);
// Forgets every template and prototype (tests).
void Clear();

} // namespace Engine::Resources
