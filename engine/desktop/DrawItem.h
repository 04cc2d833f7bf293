#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Desktop {

// Maps an element's local coordinates to device pixels (cairo's matrix layout).
struct Affine {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(double s) { return {s, 0, 0, s, 0, 0}; }
    // this after inner: first inner, then this.
    Affine operator*(const Affine& inner) const;
    Vector2 Apply(Vector2 p) const;
    // Only translation and a positive uniform scale, so cached bitmaps can be blitted.
    bool IsAxisAligned() const;
    bool operator==(const Affine&) const = default;
};

// Integer device rectangle used for dirty regions and clipping.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Intersects(const PixelRect& o) const;
    PixelRect Intersect(const PixelRect& o) const;
    PixelRect Union(const PixelRect& o) const;
    long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// One entry of the display list the scene renderer draws: a shape, image or text
// in its element's local space, or the start / end of an opacity group.
struct DrawItem {
    enum class Kind : std::uint8_t { Shape, Image, Text, BeginGroup, EndGroup };

    Kind kind = Kind::Shape;
    Affine transform;
    Rect rect; // local rectangle the item fills

    // Shape: rounded rectangle, filled and optionally bordered.
    Color fill = Color::White();
    float radius = 0;
    Color borderColor = Color::Clear();
    float borderWidth = 0;

    // Image: the sprite, tinted by fill; drawn as the plain shape when it cannot be loaded.
    std::shared_ptr<const Sprite> sprite;
    float fillAmount = 1; // share of the rect shown from the left
    bool preserveAspect = false;

    // Text.
    std::string text;
    std::string fontFamily = "DejaVu Sans";
    float fontSize = 16;
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Color textColor = Color::Black();

    // BeginGroup: group opacity; the group's bounds are those of its items.
    float alpha = 1;
    // BeginGroup: index of the matching EndGroup, filled by FrameRenderer::Prepare.
    std::uint32_t groupEnd = 0;

    // Filled by FrameRenderer::Prepare.
    PixelRect bounds;
    std::uint64_t hash = 0;
};

} // namespace Engine::Desktop
