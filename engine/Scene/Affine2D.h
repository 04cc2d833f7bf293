#pragma once
#include "engine/Core/Math.h"

namespace Engine {

// 2D affine map, laid out like cairo_matrix_t: x' = xx*x + xy*y + x0, y' = yx*x + yy*y + y0.
struct Affine2D {
    float xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotation(float degrees);

    Vector2 Apply(Vector2 p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    // this ∘ other: apply other first.
    Affine2D operator*(const Affine2D& o) const {
        return {xx * o.xx + xy * o.yx, yx * o.xx + yy * o.yx,      xx * o.xy + xy * o.yy,
                yx * o.xy + yy * o.yy, xx * o.x0 + xy * o.y0 + x0, yx * o.x0 + yy * o.y0 + y0};
    }
    // Identity when the map is degenerate (a zero scale); such a rect has no area to hit anyway.
    Affine2D Inverse() const;
    float Determinant() const { return xx * yy - xy * yx; }
};

} // namespace Engine
