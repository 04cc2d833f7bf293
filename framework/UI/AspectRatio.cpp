/*
 * Refreshes the ratio from the device's screen size on each update.
 */
#include "framework/UI/AspectRatio.h"

#include "engine/Device/DeviceServices.h"

namespace VxCore::UI {

void AspectRatio::Update() {
    const Engine::Vector2 pixels = Engine::DeviceServices::Current().device->ScreenSize();
    // A zero width keeps the previous ratio instead of dividing by it.
    if (pixels.x > 0) _aspect = pixels.y / pixels.x;
}

} // namespace VxCore::UI
