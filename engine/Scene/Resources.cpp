/*
 * Maps names to builders and keeps the one prototype each builder makes. Load builds at first use
 * and returns a pointer the registry still owns, valid until the name is registered again,
 * unregistered or cleared.
 */
#include "engine/Scene/Resources.h"

#include "engine/Core/Log.h"

#include <exception>
#include <map>

namespace Engine::Resources {
namespace {
struct Entry {
    Builder builder;
    std::unique_ptr<GameObject> prototype;
};

std::map<std::string, Entry, std::less<>>& Registry() {
    // Created on first call, so static initializers elsewhere can register templates in any order.
    // The transparent comparator lets find take a string_view without making a string.
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}
} // namespace

void Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = Entry{std::move(builder), nullptr};
}

bool Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry())
        names.push_back(name);
    return names;
}

GameObject* Load(std::string_view name) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    Entry& entry = it->second;
    // A failed build leaves the prototype null, so the next Load runs the builder and logs again.
    if (!entry.prototype) {
        try {
            entry.prototype = entry.builder();
            if (!entry.prototype) Log::Error("Template \"" + it->first + "\" built nothing");
        } catch (const std::exception& e) {
            Log::Error("Template \"" + it->first + "\" failed to build: " + e.what());
        } catch (...) {
            Log::Error("Template \"" + it->first + "\" failed to build");
        }
    }
    return entry.prototype.get();
}

void Unregister(std::string_view name) {
    if (const auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

void Clear() { Registry().clear(); }

} // namespace Engine::Resources
