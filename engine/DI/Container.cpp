/*
 * Resolves contracts to objects, making them on demand. A request is matched against the bindings
 * in order, then Instance returns a stored object or has Make build one, and the contract's upcast
 * adjusts the untyped pointer. Make passes an Injector whose lookups come back to this container,
 * so one request can build a whole chain of dependencies. Injections queued before Build wait for
 * it; later ones run at once.
 */
#include "engine/DI/Container.h"

#include "engine/Core/TypeName.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>

namespace Engine::DI {
namespace {
std::string Describe(std::type_index type, std::string_view id) {
    std::string text = DottedTypeName(type);
    if (!id.empty()) text += " (id \"" + std::string(id) + "\")";
    return text;
}
} // namespace

Container::Container() = default;

// The other references are dropped first, so that popping _made controls the order. Dependencies
// made during an object's injection enter _made before it, so they outlast it.
Container::~Container() {
    for (auto& binding : _bindings)
        binding->instance.reset();
    _singles.clear();
    while (!_made.empty())
        _made.pop_back();
}

void Container::Build() {
    auto drain = [this] {
        while (!_queued.empty()) {
            // Moved out and erased before the call, because the callback may queue more and
            // reallocate the vector.
            auto next = std::move(_queued.front());
            _queued.erase(_queued.begin());
            next();
        }
    };
    drain();
    // Indexed because making an object may add bindings; each binding sits on the heap and does
    // not move.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        auto& binding = *_bindings[i];
        if (binding.eager) Instance(binding, binding.contracts.front());
    }
    _built = true;
    // Handles whatever the eager bindings queued while they were being made.
    drain();
}

void Container::QueueForInject(IInjectable& object) {
    if (_built) return Inject(object);
    // Only a reference is queued, so the object must stay alive until Build.
    _queued.push_back([this, &object] { Inject(object); });
}

void Container::QueueForInject(GameObject& object) {
    if (_built) return InjectGameObject(object);
    _queued.push_back([this, &object, life = object.Life()] {
        if (!life.expired()) InjectGameObject(object);
    });
}

void Container::Inject(IInjectable& object) {
    // typeid gives the most derived type here, which is what WhenInjectedInto targets are compared
    // with.
    Injector injector(*this, std::type_index(typeid(object)));
    object.Inject(injector);
}

void Container::InjectGameObject(GameObject& object) {
    std::vector<IInjectable*> injectables;
    object.GetComponentsInChildren(injectables, true);
    for (auto* injectable : injectables)
        Inject(*injectable);
}

std::vector<std::pair<Detail::Binding*, const Detail::Contract*>>
Container::Matching(std::type_index type, std::string_view id, std::optional<std::type_index> into) {
    std::vector<std::pair<Detail::Binding*, const Detail::Contract*>> found;
    for (auto& binding : _bindings) {
        if (binding->id != id) continue;
        // A direct Resolve passes no target, so it does not see limited bindings.
        if (binding->onlyInto && binding->onlyInto != into) continue;
        for (const auto& contract : binding->contracts)
            if (contract.type == type) found.emplace_back(binding.get(), &contract);
    }
    return found;
}

void* Container::ResolveOne(std::type_index type, std::string_view id, std::optional<std::type_index> into,
                            bool required) {
    const auto found = Matching(type, id, into);
    if (found.empty()) {
        if (required) throw ResolveError("Nothing is bound to " + Describe(type, id));
        return nullptr;
    }
    // With several matches the first one bound wins.
    return Instance(*found.front().first, *found.front().second);
}

std::vector<void*> Container::ResolveEvery(std::type_index type, std::string_view id,
                                           std::optional<std::type_index> into) {
    std::vector<void*> all;
    for (const auto& [binding, contract] : Matching(type, id, into))
        all.push_back(Instance(*binding, *contract));
    return all;
}

void* Container::Instance(Detail::Binding& binding, const Detail::Contract& contract) {
    // A ready instance comes before the lifetime, so FromInstance with AsTransient still returns
    // the same object.
    if (binding.instance) return contract.upcast(binding.instance.get());
    if (binding.lifetime == Lifetime::Single) {
        // Map references survive insertion, so this slot stays valid while Make resolves nested
        // singles. If Make throws, the slot stays null and the next request tries again.
        auto& single = _singles[binding.concrete];
        if (!single) single = Make(binding);
        return contract.upcast(single.get());
    }
    auto made = Make(binding);
    if (binding.lifetime == Lifetime::Cached) binding.instance = made;
    return contract.upcast(made.get());
}

std::shared_ptr<void> Container::Make(Detail::Binding& binding) {
    if (!binding.make)
        throw ResolveError(DottedTypeName(binding.concrete) +
                           " cannot be made: bind it To a concrete type, FromMethod or FromInstance");
    // If A needs B and B needs A, _making holds A and B when A is requested again, and this throws
    // instead of recursing forever.
    if (std::ranges::find(_making, binding.concrete) != _making.end())
        throw ResolveError("Circular dependency on " + DottedTypeName(binding.concrete));
    _making.push_back(binding.concrete);
    // Pops on an exception too, so a failed attempt is not later mistaken for a cycle.
    struct Done {
        std::vector<std::type_index>& making;
        ~Done() { making.pop_back(); }
    } done{_making};
    Injector injector(*this, binding.concrete);
    auto made = binding.make(injector);
    // Transient objects are kept here as well, so they live as long as the container.
    _made.push_back(made);
    return made;
}

void Injector::InjectInto(IInjectable& object, std::type_index as) {
    // A fresh injector makes target-limited bindings match the type given, not the caller's.
    Injector injector(_container, as);
    object.Inject(injector);
}

void* Injector::Resolve(std::type_index type, std::string_view id, bool required) {
    return _container.ResolveOne(type, id, _into, required);
}

std::vector<void*> Injector::ResolveAll(std::type_index type, std::string_view id) {
    return _container.ResolveEvery(type, id, _into);
}

} // namespace Engine::DI
