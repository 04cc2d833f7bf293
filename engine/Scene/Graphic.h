#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

// Something drawn in its object's rect, with a colour; a raycast target stops taps
// (they go to the nearest Selectable above it, or are swallowed).
class Graphic : public Component {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget;
};

} // namespace Engine
