#include "framework/UI/Switcher.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

namespace VxCore::UI {

Switcher::Switcher(const Switcher& other)
    : Component(other), _pointer(other._pointer), _pointerPositionEnable(other._pointerPositionEnable),
      _pointerPositionDisable(other._pointerPositionDisable), _backgroundImage(other._backgroundImage),
      _backgroundColorEnable(other._backgroundColorEnable),
      _backgroundColorDisable(other._backgroundColorDisable) {}

Switcher::~Switcher() {
    if (_sequence) _sequence->Kill();
}

void Switcher::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_pointer);
    ctx.Remap(_pointerPositionEnable);
    ctx.Remap(_pointerPositionDisable);
    ctx.Remap(_backgroundImage);
}

void Switcher::BindParts(const Parts& parts) {
    _pointer = parts.pointer;
    _pointerPositionEnable = parts.pointerPositionEnable;
    _pointerPositionDisable = parts.pointerPositionDisable;
    _backgroundImage = parts.backgroundImage;
    _backgroundColorEnable = parts.backgroundColorEnable;
    _backgroundColorDisable = parts.backgroundColorDisable;
}

void Switcher::SetState(bool value) {
    // A quick second press replaces the running slide instead of fighting it.
    if (_sequence) _sequence->Kill();
    _sequence = Engine::Tween::Sequence::Create();
    _sequence->SetOwner(*this);
    if (_backgroundImage) {
        Engine::Ref<Engine::Image> image = _backgroundImage;
        _sequence->Insert(0, Engine::Tween::To([image] { return image ? image->Color() : Engine::Color{}; },
                                               [image](Engine::Color c) {
                                                   if (image) image->SetColor(c);
                                               },
                                               value ? _backgroundColorEnable : _backgroundColorDisable,
                                               Duration));
    }
    const auto& place = value ? _pointerPositionEnable : _pointerPositionDisable;
    if (_pointer && place) {
        Engine::Ref<Engine::RectTransform> pointer = _pointer;
        const float x = place->AnchoredPosition().x;
        _sequence->Insert(
            0, Engine::Tween::To([pointer] { return pointer ? pointer->AnchoredPosition().x : 0.f; },
                                 [pointer](float v) {
                                     if (pointer)
                                         pointer->SetAnchoredPosition({v, pointer->AnchoredPosition().y});
                                 },
                                 x, Duration));
    }
}

} // namespace VxCore::UI
