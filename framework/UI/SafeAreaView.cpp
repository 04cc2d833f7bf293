/*
 * Converts the device's safe area from screen units to layout units in Awake, then shifts and
 * shrinks the rectangle to match. Later changes of the area are not followed.
 */
#include "framework/UI/SafeAreaView.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "framework/UI/CanvasScaler.h"

namespace VxCore::UI {

void SafeAreaView::Awake() {
    const auto& device = *Engine::DeviceServices::Current().device;
    const float screenHeight = device.ScreenSize().y;
    // Guards the division below; without a height the rectangle keeps its values.
    if (screenHeight <= 0) return;
    const auto* scaler = gameObject().GetComponentInParent<CanvasScaler>();
    const float referenceHeight = scaler
                                      ? scaler->ReferenceResolution().y
                                      : (Engine::Scene::HasCurrent() ? Engine::Scene::Current().ScreenSize().y
                                                                     : Engine::Scene::DefaultScreenSize.y);
    const float k = referenceHeight / screenHeight;
    // The device reports the area from the top; the layout wants its bottom inset.
    const Engine::Rect safe = device.SafeArea();
    const float h = safe.height;
    const float bottom = screenHeight - safe.y - safe.height;
    // With a screen height of 2000, an area at y 120 of height 1840 and k 0.5, bottom is 40, the
    // offset (160 - 80) * -0.5 * 0.5 = -20 and the size change -160 * 0.5 = -80.
    transform().SetAnchoredPosition({0, (screenHeight - h - 2 * bottom) * -0.5f * k});
    transform().SetSizeDelta({0, (h - screenHeight) * k});
}

} // namespace VxCore::UI
