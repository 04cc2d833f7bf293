/*
 * Copies a subtree in three steps: clone objects and components recursively, point references at
 * the copies, then adopt the result under the parent. Components go straight into the lists rather
 * than through Attach, so no lifecycle call runs before Adopt.
 */
#include "engine/Scene/Instantiate.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"

namespace Engine {
namespace {
struct Copier {
    CloneContext context;
    std::vector<Component*> components;
};
} // namespace

// Defined here, where the private parts of GameObject are reachable through friendship.
GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    if (!parent) parent = &Scene::Current().Root();
    Copier copier;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copy = [&](const GameObject& src) {
        auto dst = std::unique_ptr<GameObject>(new GameObject(src.Name(), GameObject::NoTransform{}));
        dst->_activeSelf = src._activeSelf;
        copier.context.Add(src, *dst);
        for (const auto& component : src._components) {
            // Destroyed components and children being destroyed are left out, so references to
            // them are not remapped.
            if (component->_destroyed) continue;
            auto clone = component->Clone();
            copier.context.Add(*component, *clone);
            clone->_gameObject = dst.get();
            if (!dst->_transform) dst->_transform = dynamic_cast<RectTransform*>(clone.get());
            copier.components.push_back(clone.get());
            dst->_components.push_back(std::move(clone));
        }
        for (const auto& child : src._children) {
            if (child->IsDestroying()) continue;
            auto childCopy = copy(*child);
            childCopy->_parent = dst.get();
            dst->_children.push_back(std::move(childCopy));
        }
        return dst;
    };
    auto root = copy(original);
    // Waits for the full copy, because a component may refer to an object cloned after it.
    for (Component* c : copier.components)
        c->RemapReferences(copier.context);
    Scene::MarkChanged();
    // Awake can run in here, and by now it sees remapped references and a complete subtree.
    return parent->Adopt(std::move(root));
}

GameObject& Instantiate(const GameObject& original, GameObject& parent) {
    return Instantiate(original, &parent);
}

} // namespace Engine
