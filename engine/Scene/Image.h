#pragma once
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Sprite.h"

#include <memory>

namespace Engine {

// A filled rect (optionally rounded, with a border) or a sprite tinted by the colour.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite);
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    float BorderWidth() const { return _borderWidth; }
    Engine::Color BorderColor() const { return _borderColor; }
    void SetBorder(float width, Engine::Color color);
    // Share of the rect filled from the left, 0..1 (progress bars).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

private:
    std::shared_ptr<const Engine::Sprite> _sprite;
    float _cornerRadius = 0;
    float _borderWidth = 0;
    Engine::Color _borderColor = Engine::Color::Clear();
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

} // namespace Engine
