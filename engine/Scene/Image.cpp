/*
 * Sets an image's look through one helper that writes a field and marks the scene changed only if
 * the value differs. Sprites compare by pointer.
 */
#include "engine/Scene/Image.h"

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {
template <typename T> void Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Scene::MarkChanged();
}
} // namespace

void Image::SetSprite(std::shared_ptr<const Engine::Sprite> sprite) { Assign(_sprite, std::move(sprite)); }
void Image::SetCornerRadius(float radius) { Assign(_cornerRadius, radius); }
void Image::SetBorder(float width, Engine::Color color) {
    Assign(_borderWidth, width);
    Assign(_borderColor, color);
}
// Clamped before the comparison, so 1.4 on a full image counts as no change.
void Image::SetFillAmount(float amount) { Assign(_fillAmount, amount < 0 ? 0.f : amount > 1 ? 1.f : amount); }
void Image::SetPreserveAspect(bool value) { Assign(_preserveAspect, value); }

} // namespace Engine
