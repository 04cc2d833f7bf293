/*
 * Looks up the image once on creation and applies the development colour at each enable.
 */
#include "framework/UI/ColorizedBackground.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "framework/AppData/AppData.h"
#include "framework/UI/DevObject.h"

namespace VxCore::UI {

void ColorizedBackground::Awake() {
    _parts.image = gameObject().GetComponent<Engine::Image>();
    if (!DevObject::DevelopmentBuild()) Engine::Destroy(gameObject());
}

void ColorizedBackground::OnEnable() {
    if (!_parts.image) return;
    const Engine::Color color = AppData::DevBackgroundColor;
    const bool transparentBlack = color == Engine::Color::Clear();
    // Set in both directions, so an image hidden earlier comes back at the next enable after the
    // colour stops being transparent black.
    _parts.image->SetEnabled(!transparentBlack);
    if (!transparentBlack) _parts.image->SetColor(color);
}

} // namespace VxCore::UI
