#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// Something a tap can reach: the nearest Selectable at or above the front-most raycast
// target under the finger receives it when it is interactable (and so are the canvas
// groups above it); otherwise the tap is swallowed.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, live, and no canvas group above forbids it.
    bool IsInteractableInHierarchy() const;
    virtual void OnTap() = 0;

private:
    bool _interactable = true;
};

} // namespace Engine
