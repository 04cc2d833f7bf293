#pragma once
#include "engine/Core/TypeName.h"
#include "engine/DI/Container.h"
#include "engine/DI/Installer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Resources.h"

#include <stdexcept>
#include <string>

namespace Ostrel::Core::Installers {

// A template that an installer binds but that is not registered.
class PrefabError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Binds a scene component made from an object template: a new copy of the template becomes a root
// object for the whole run, its components are injected, and its T is bound (single, eager) to
// itself and to the given interfaces.
class PrefabInstaller : public Engine::DI::Installer {
public:
    template <typename T, typename... Interfaces>
    static void BindPrefab(Engine::DI::Container& container, std::string prefab) {
        container.Bind<T, Interfaces...>()
            .template FromMethod<T>([prefab](Engine::DI::Injector& injector) {
                const auto* prototype = Engine::Resources::Load(prefab);
                T* component = prototype ? prototype->GetComponent<T>() : nullptr;
                if (!component)
                    throw PrefabError("Template " + prefab + " has no " + Engine::SimpleTypeName(typeid(T)));
                auto& copy = Engine::Instantiate(*prototype);
                injector.GetContainer().InjectGameObject(copy);
                // The scene owns the copy; the container only refers to it.
                return std::shared_ptr<T>(copy.GetComponent<T>(), [](T*) {});
            })
            .AsSingle()
            .NonLazy();
    }
};

// Binds one template component named by m_prefab.
template <typename T, typename... Interfaces> class PrefabInstallerOf : public PrefabInstaller {
public:
    explicit PrefabInstallerOf(std::string prefab) : m_prefab(std::move(prefab)) {}
    void InstallBindings(Engine::DI::Container& container) override {
        BindPrefab<T, Interfaces...>(container, m_prefab);
    }

protected:
    std::string m_prefab;
};

} // namespace Ostrel::Core::Installers
