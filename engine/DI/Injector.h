#pragma once
#include "engine/DI/IInjectable.h"

#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::DI {

class Container;

// What an object being injected sees of the container: bindings limited to other targets are hidden.
class Injector {
public:
    Injector(Container& container, std::optional<std::type_index> into)
        : _container(container), _into(into) {}

    // The bound object; throws ResolveError when there is none.
    template <typename T> T& Get(std::string_view id = {}) {
        return *static_cast<T*>(Resolve(typeid(T), id, true));
    }
    // Optional injection: null when nothing is bound.
    template <typename T> T* TryGet(std::string_view id = {}) {
        return static_cast<T*>(Resolve(typeid(T), id, false));
    }
    // List injection: every binding of the contract, in binding order.
    template <typename T> std::vector<T*> GetAll(std::string_view id = {}) {
        std::vector<T*> all;
        for (void* object : ResolveAll(typeid(T), id))
            all.push_back(static_cast<T*>(object));
        return all;
    }

    Container& GetContainer() const { return _container; }
    // Injects another object (as the type `as`), with the same container.
    void InjectInto(IInjectable& object, std::type_index as);

private:
    void* Resolve(std::type_index type, std::string_view id, bool required);
    std::vector<void*> ResolveAll(std::type_index type, std::string_view id);

    Container& _container;
    std::optional<std::type_index> _into;
};

} // namespace Engine::DI
