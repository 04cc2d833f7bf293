/*
 * Holds a canvas's layer and scale settings. The sorting setters mark the scene changed only on a
 * real difference, while a root canvas's scale factor also resizes the scene's layout.
 */
#include "engine/Scene/Canvas.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/GameObject.h"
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

void Canvas::SetScaleFactor(float value) {
    // The factor divides the pixel size below, so zero and negative values are ignored.
    if (value <= 0) return;
    _scaleFactor = value;
    // Written again each frame by a scaler, so a resized screen relays the layout too.
    const Vector2 pixels = PixelSize();
    // A 1920x1080 screen at factor 2 gives a 960x540 layout.
    if (IsRootCanvas() && Scene::HasCurrent() && pixels.x > 0 && pixels.y > 0)
        Scene::Current().SetScreenSize({pixels.x / value, pixels.y / value});
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = gameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Vector2 Canvas::PixelSize() const { return DeviceServices::Current().device->ScreenSize(); }

} // namespace Engine
