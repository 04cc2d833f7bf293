#include "framework/UI/DynamicCanvasScaler.h"

#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "framework/UI/CanvasScaler.h"

#include <sstream>

namespace VxCore::UI {

void DynamicCanvasScaler::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_canvasScaler);
    ctx.Remap(_canvas);
}

void DynamicCanvasScaler::Awake() {
    _canvasScaler = gameObject().GetComponent<CanvasScaler>();
    _canvas = gameObject().GetComponent<Engine::Canvas>();
    if (_canvasScaler) _canvasScaler->SetReferenceResolution({_referenceWidth, _referenceHeight});
}

void DynamicCanvasScaler::Start() {
    std::ostringstream line;
    line << "123321111 dpi " << Engine::DeviceServices::Current().device->Dpi();
    Engine::Log::Info(line.str());
}

void DynamicCanvasScaler::Update() {
    if (!_canvasScaler || !_canvas || _referenceWidth <= 0) return;
    _canvasScaler->SetScaleFactor(_canvas->PixelSize().x / _referenceWidth);
}

} // namespace VxCore::UI
