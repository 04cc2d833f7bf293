/*
 * Builds a new curve on each call, each going from 0 at the start to 1 at the end.
 */
#include "framework/Windows/GameWindow/FlightCurves.h"

namespace VxCore::Windows::FlightCurves {
using Engine::Tween::AnimationCurve;

AnimationCurve Horizontal() { return AnimationCurve({{0, 0, 0, 2.2f}, {1, 1, 0.3f, 0}}); }

// The middle key, at 0.3, holds -0.04: a dip of 4 percent of the way in the opposite direction.
AnimationCurve Vertical() {
    return AnimationCurve({{0, 0, 0, -0.6f}, {0.3f, -0.04f, 0.1f, 0.1f}, {1, 1, 2.4f, 0}});
}

AnimationCurve HeartPop() { return AnimationCurve({{0, 0, 0, 3.2f}, {0.55f, 1.12f, 0, 0}, {1, 1, 0, 0}}); }

} // namespace VxCore::Windows::FlightCurves
