#include "framework/UI/ColorizedBackground.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "framework/AppData/AppData.h"
#include "framework/UI/DevObject.h"

namespace VxCore::UI {

void ColorizedBackground::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_image); }

void ColorizedBackground::Awake() {
    _image = gameObject().GetComponent<Engine::Image>();
    if (!DevObject::DevelopmentBuild()) Engine::Destroy(gameObject());
}

void ColorizedBackground::OnEnable() {
    if (!_image) return;
    const Engine::Color color = AppData::DevBackgroundColor;
    const bool transparentBlack = color == Engine::Color::Clear();
    _image->SetEnabled(!transparentBlack);
    if (!transparentBlack) _image->SetColor(color);
}

} // namespace VxCore::UI
