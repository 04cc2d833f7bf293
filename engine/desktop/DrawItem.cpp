/*
 * Transform and rectangle arithmetic for the display list, where a rectangle without positive
 * width and height counts as empty.
 */
#include "engine/desktop/DrawItem.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {

// Translate(10, 0) * Scale(2) takes x = 3 to 16: doubled first, then moved.
Affine Affine::operator*(const Affine& in) const {
    return {xx * in.xx + xy * in.yx, yx * in.xx + yy * in.yx,      xx * in.xy + xy * in.yy,
            yx * in.xy + yy * in.yy, xx * in.x0 + xy * in.y0 + x0, yx * in.x0 + yy * in.y0 + y0};
}

Vector2 Affine::Apply(Vector2 p) const {
    return {static_cast<float>(xx * p.x + xy * p.y + x0), static_cast<float>(yx * p.x + yy * p.y + y0)};
}

bool Affine::IsAxisAligned() const { return yx == 0 && xy == 0 && xx > 0 && std::abs(xx - yy) < 1e-9; }

// Right and bottom edges are exclusive: spans 0 to 10 and 10 to 20 do not intersect.
bool PixelRect::Intersects(const PixelRect& o) const {
    return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// An empty side is ignored, so a default rectangle can start a running union without pulling in
// the origin.
PixelRect PixelRect::Union(const PixelRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int l = std::min(x, o.x), t = std::min(y, o.y);
    const int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
    return {l, t, r - l, b - t};
}

} // namespace Engine::Desktop
