/*
 * Interactability is worked out on each query by walking up the tree, so selectables need no
 * notice when a group changes.
 */
#include "engine/Scene/Selectable.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    Scene::MarkChanged();
}

bool Selectable::IsInteractableInHierarchy() const {
    if (!_interactable || !IsLive()) return false;
    // Starts at this object, so a CanvasGroup beside the Selectable counts too.
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && group->IsLive() && !group->Interactable())
                return false;
    return true;
}

} // namespace Engine
