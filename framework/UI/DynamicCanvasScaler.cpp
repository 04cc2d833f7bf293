#include "framework/UI/DynamicCanvasScaler.h"

#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/GameObject.h"
#include "framework/UI/CanvasScaler.h"

#include <sstream>

namespace VxCore::UI {

void DynamicCanvasScaler::SetReferenceSize(float width, float height) {
    _referenceWidth = width;
    _referenceHeight = height;
    if (_parts.canvasScaler) _parts.canvasScaler->SetReferenceResolution({_referenceWidth, _referenceHeight});
}

void DynamicCanvasScaler::Awake() {
    _parts.canvasScaler = gameObject().GetComponent<CanvasScaler>();
    if (_parts.canvasScaler) _parts.canvasScaler->SetReferenceResolution({_referenceWidth, _referenceHeight});
}

void DynamicCanvasScaler::Start() {
    std::ostringstream line;
    line << "123321111 dpi " << Engine::DeviceServices::Current().device->Dpi();
    Engine::Log::Info(line.str());
}

void DynamicCanvasScaler::Update() {
    if (!_parts.canvasScaler || _referenceWidth <= 0) return;
    _parts.canvasScaler->SetScaleFactor(Engine::DeviceServices::Current().device->ScreenSize().x /
                                        _referenceWidth);
}

} // namespace VxCore::UI
