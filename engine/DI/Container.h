#pragma once
// The dependency-injection container: installers bind contracts to how they are made, and objects
// pull what they need in Inject. One binding and one resolution:
//
//     container.Bind<IStorage, Storage>().To<Storage>().AsSingle();
//     container.Bind<bool>().WithId("AutoStartWaiters").FromInstance(false);
//     container.Build();                                   // eager bindings come to life here
//     IStorage& storage = container.Resolve<IStorage>();
//
// and inside a bound type (derived from IInjectable):
//
//     void Inject(Engine::DI::Injector& in) override { m_storage = &in.Get<IStorage>(); }
//
// Lifetimes: AsSingle (one instance per concrete type, shared by every binding naming it),
// AsCached (one instance per binding statement), AsTransient (a new one per request; the container
// still owns it). NonLazy makes it while Build runs. The container owns what it made and destroys it
// in the reverse order of creation.
#include "engine/DI/IInjectable.h"
#include "engine/DI/Injector.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::DI {

// A contract that cannot be resolved, or a cycle between bindings.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Lifetime { Single, Cached, Transient };

class Container;

namespace Detail {
struct Contract {
    std::type_index type;
    // From a pointer to the concrete object to a pointer to this contract (multiple bases move it).
    void* (*upcast)(void*);
};

struct Binding {
    std::vector<Contract> contracts;
    std::string id;
    std::type_index concrete = typeid(void);
    std::function<std::shared_ptr<void>(Injector&)> make;
    Lifetime lifetime = Lifetime::Cached;
    bool eager = false;
    std::optional<std::type_index> onlyInto;
    std::shared_ptr<void> instance; // cached lifetime and instances
};

template <typename Concrete, typename Contract> void* Upcast(void* object) {
    return static_cast<Contract*>(static_cast<Concrete*>(object));
}

template <typename Concrete> std::shared_ptr<void> MakeAndInject(Injector& injector);
} // namespace Detail

// Fills in one binding statement; made by Container::Bind.
template <typename... Contracts> class BindingBuilder {
public:
    BindingBuilder(Container& container, Detail::Binding& binding)
        : _container(container), _binding(binding) {
        using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr ((std::is_convertible_v<First*, Contracts*> && ...)) To<First>();
    }

    BindingBuilder& WithId(std::string id) {
        _binding.id = std::move(id);
        return *this;
    }
    // Made with its default constructor, then injected when it is IInjectable.
    template <typename Concrete> BindingBuilder& To() {
        SetConcrete<Concrete>();
        if constexpr (std::is_default_constructible_v<Concrete> && !std::is_abstract_v<Concrete>)
            _binding.make = &Detail::MakeAndInject<Concrete>;
        else
            _binding.make = nullptr;
        return *this;
    }
    // Made by a method; the method injects what it makes if it needs to.
    template <typename Concrete>
    BindingBuilder& FromMethod(std::function<std::shared_ptr<Concrete>(Injector&)> method) {
        SetConcrete<Concrete>();
        _binding.make = [method = std::move(method)](Injector& injector) -> std::shared_ptr<void> {
            return method(injector);
        };
        return *this;
    }
    // An existing object the caller keeps alive for the container's life.
    template <typename Concrete> BindingBuilder& FromReference(Concrete& object) {
        SetConcrete<Concrete>();
        _binding.instance = std::shared_ptr<Concrete>(&object, [](Concrete*) {});
        _binding.make = nullptr;
        return *this;
    }
    // A copy the container keeps (a flag, a number, a text, a configuration).
    template <typename Value> BindingBuilder& FromInstance(Value&& value) {
        using Concrete = std::remove_cvref_t<Value>;
        SetConcrete<Concrete>();
        _binding.instance = std::make_shared<Concrete>(std::forward<Value>(value));
        _binding.make = nullptr;
        return *this;
    }
    BindingBuilder& AsSingle() {
        _binding.lifetime = Lifetime::Single;
        return *this;
    }
    BindingBuilder& AsCached() {
        _binding.lifetime = Lifetime::Cached;
        return *this;
    }
    BindingBuilder& AsTransient() {
        _binding.lifetime = Lifetime::Transient;
        return *this;
    }
    BindingBuilder& NonLazy() {
        _binding.eager = true;
        return *this;
    }
    // Only seen by objects of type Target while they are injected.
    template <typename Target> BindingBuilder& WhenInjectedInto() {
        _binding.onlyInto = std::type_index(typeid(Target));
        return *this;
    }

private:
    template <typename Concrete> void SetConcrete() {
        static_assert((std::is_convertible_v<Concrete*, Contracts*> && ...),
                      "the type must implement every contract");
        _binding.concrete = typeid(Concrete);
        _binding.contracts = {Detail::Contract{typeid(Contracts), &Detail::Upcast<Concrete, Contracts>}...};
    }

    Container& _container;
    Detail::Binding& _binding;
};

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // One binding statement for all the given contracts (one instance when cached).
    template <typename... Contracts> BindingBuilder<Contracts...> Bind() {
        static_assert(sizeof...(Contracts) > 0);
        _bindings.push_back(std::make_unique<Detail::Binding>());
        return BindingBuilder<Contracts...>(*this, *_bindings.back());
    }

    // Injects queued objects, then makes every eager binding, in binding order.
    void Build();
    bool IsBuilt() const { return _built; }

    template <typename T> T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(ResolveOne(typeid(T), id, {}, true));
    }
    template <typename T> T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveOne(typeid(T), id, {}, false));
    }
    template <typename T> std::vector<T*> ResolveAll(std::string_view id = {}) {
        std::vector<T*> all;
        for (void* object : ResolveEvery(typeid(T), id, {}))
            all.push_back(static_cast<T*>(object));
        return all;
    }

    // Injects the object now, or during Build when the container is not built yet.
    void QueueForInject(IInjectable& object);
    // Injects every IInjectable component of the object and of its children (queued before Build).
    void QueueForInject(GameObject& object);
    void Inject(IInjectable& object);
    void InjectGameObject(GameObject& object);

private:
    friend class Injector;
    void* ResolveOne(std::type_index type, std::string_view id, std::optional<std::type_index> into,
                     bool required);
    std::vector<void*> ResolveEvery(std::type_index type, std::string_view id,
                                    std::optional<std::type_index> into);
    std::vector<std::pair<Detail::Binding*, const Detail::Contract*>>
    Matching(std::type_index type, std::string_view id, std::optional<std::type_index> into);
    void* Instance(Detail::Binding& binding, const Detail::Contract& contract);
    std::shared_ptr<void> Make(Detail::Binding& binding);

    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    std::map<std::type_index, std::shared_ptr<void>> _singles;
    // Everything made here, in creation order, so it can be destroyed in reverse.
    std::vector<std::shared_ptr<void>> _made;
    std::vector<std::type_index> _making;
    std::vector<std::function<void()>> _queued;
    bool _built = false;
};

namespace Detail {
template <typename Concrete> std::shared_ptr<void> MakeAndInject(Injector& injector) {
    auto object = std::make_shared<Concrete>();
    if constexpr (std::is_base_of_v<IInjectable, Concrete>) injector.InjectInto(*object, typeid(Concrete));
    return object;
}
} // namespace Detail

} // namespace Engine::DI
