/*
 * Builds rotations from degrees and inverts maps by inverting the 2x2 part, then carrying the
 * negated translation through it.
 */
#include "engine/Scene/Affine2D.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine2D Affine2D::Rotation(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float ixx = yy / det, ixy = -xy / det, iyx = -yx / det, iyy = xx / det;
    // Scale 2 with x0 = 6 inverts to 0.5 and -3.
    return {ixx, iyx, ixy, iyy, -(ixx * x0 + ixy * y0), -(iyx * x0 + iyy * y0)};
}

} // namespace Engine
