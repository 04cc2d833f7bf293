#pragma once
#include "engine/Scene/GameObject.h"

namespace Engine {

// Deep-copies original's subtree (objects, components with their fields) under parent
// (the current scene's root when null) as its last child. References inside the copied
// subtree are remapped to the copies. The copy is live at once when its place is.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject& Instantiate(const GameObject& original, GameObject& parent);

// The same, returning the copy of the given component.
template <typename T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& component, GameObject* parent = nullptr) {
    const GameObject& source = component.gameObject();
    GameObject& copy = Instantiate(source, parent);
    std::size_t index = 0;
    while (source.Components()[index].get() != &component)
        ++index;
    return static_cast<T&>(*copy.Components()[index]);
}

} // namespace Engine
