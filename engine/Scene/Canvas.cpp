#include "engine/Scene/Canvas.h"

#include "engine/Scene/Scene.h"

namespace Engine {

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting == value) return;
    _overrideSorting = value;
    Scene::MarkChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    Scene::MarkChanged();
}

} // namespace Engine
