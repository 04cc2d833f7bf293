#pragma once
#include "engine/Core/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Ostrel::Core::Utils {

// Base of one-per-application managers: the first instance becomes a root object named after T and
// stays for the whole run; a second one destroys its own object at once.
template <typename T> class RootSingletonManager : public Engine::Component {
public:
    static T* Instance() { return _instance; }

protected:
    void Awake() final {
        if (_instance && _instance != this) {
            gameObject().SetActive(false);
            Engine::Destroy(gameObject());
            return;
        }
        gameObject().SetName(Engine::SimpleTypeName(typeid(T)));
        auto& root = Engine::Scene::Current().Root();
        if (gameObject().Parent() && gameObject().Parent() != &root) gameObject().SetParent(root);
        _instance = static_cast<T*>(this);
        SingletonAwake();
    }
    // Awake of the instance that was kept.
    virtual void SingletonAwake() {}
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};

} // namespace Ostrel::Core::Utils
