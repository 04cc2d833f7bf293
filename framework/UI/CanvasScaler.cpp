/*
 * Stores the scale factor and passes it to the canvas on the same object; without a canvas it is
 * only remembered.
 */
#include "framework/UI/CanvasScaler.h"

#include "engine/Scene/Canvas.h"
#include "engine/Scene/GameObject.h"

namespace VxCore::UI {

void CanvasScaler::SetScaleFactor(float value) {
    _scaleFactor = value;
    if (auto* canvas = gameObject().GetComponent<Engine::Canvas>()) canvas->SetScaleFactor(value);
}

} // namespace VxCore::UI
