#pragma once
#include "engine/Core/Object.h"
#include "engine/Scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class RectTransform;

// A node of the scene graph: owns its children and components. Every object has a
// RectTransform (its first component). Objects under the Scene root are live (driven by
// the frame loop); detached trees (template prototypes) are inert.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A detached root (e.g. a template prototype); the caller owns it.
    static std::unique_ptr<GameObject> Make(std::string name);
    // A new object under parent, or under the current Scene's root when parent is null.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroy() was called and the end of the frame has not come yet, or it has.
    bool IsDestroying() const { return _destroyQueued || _destroying; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children[index]; }
    GameObject& AddChild(std::string name);
    // Moves this object (and ownership) under newParent, as its last child.
    void SetParent(GameObject& newParent);
    // Takes a detached root under this object, as its last child.
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    // Removes this object from its parent and hands over ownership.
    std::unique_ptr<GameObject> Detach();
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Depth-first search among descendants (not this object); null when absent.
    GameObject* FindChild(std::string_view name) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    // The object at the top of this one's parent chain.
    const GameObject& Root() const;
    // Under the current Scene's root.
    bool InScene() const;

    RectTransform& transform() const { return *_transform; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            // Final widget types match by type alone; the walk of dynamic_cast is for bases.
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c;
                if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // This object first, then descendants depth-first; includeInactive as in common toolkits.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        for (const auto& child : _children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;
    friend class CloneContext;
    friend void Destroy(GameObject& obj);
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);
    struct NoTransform {};
    GameObject(std::string name, NoTransform);

    void Attach(std::unique_ptr<Component> component);
    // Brings every component's live state in line with the object's (lifecycle calls).
    void SyncSubtree();
    void SyncSubtree(bool parentLive);
    // Active in the hierarchy, under the scene root and not being destroyed.
    bool IsLive() const;
    void RunDestroy();
    void ForEachComponentDeep(const std::function<void(Component&)>& f);

    std::string _name;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _sceneRoot = false;
    bool _destroyQueued = false;
    GameObject* _parent = nullptr;
    RectTransform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroys obj at the end of the current frame: OnDisable/OnDestroy run then, and
// every Ref to it or to anything below it reads null from then on.
void Destroy(GameObject& obj);
void Destroy(GameObject* obj);

} // namespace Engine
