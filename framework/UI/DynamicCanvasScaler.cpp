/*
 * Gives the scaler its reference resolution once on creation, then sets the scale factor from the
 * canvas's pixel width on each update, so a resized canvas is followed. The reference height has
 * no part in the factor.
 */
#include "framework/UI/DynamicCanvasScaler.h"

#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/GameObject.h"
#include "framework/UI/CanvasScaler.h"

#include <sstream>

namespace VxCore::UI {

void DynamicCanvasScaler::Awake() {
    _parts.canvasScaler = gameObject().GetComponent<CanvasScaler>();
    _parts.canvas = gameObject().GetComponent<Engine::Canvas>();
    if (_parts.canvasScaler) _parts.canvasScaler->SetReferenceResolution({_referenceWidth, _referenceHeight});
}

void DynamicCanvasScaler::Start() {
    std::ostringstream line;
    line << "123321111 dpi " << Engine::DeviceServices::Current().device->Dpi();
    Engine::Log::Info(line.str());
}

void DynamicCanvasScaler::Update() {
    if (!_parts.canvasScaler || !_parts.canvas || _referenceWidth <= 0) return;
    // A canvas 750 pixels wide gives 750 / 375 = 2; the check above keeps the divisor positive.
    _parts.canvasScaler->SetScaleFactor(_parts.canvas->PixelSize().x / _referenceWidth);
}

} // namespace VxCore::UI
