#pragma once
#include "engine/Tween/AnimationCurve.h"

// The default curves of the flying hint and heart and of the lost-heart pop (keys over 0..1).
namespace VxCore::Windows::FlightCurves {

// Sideways: leaves quickly and settles onto the target.
Engine::Tween::AnimationCurve Horizontal();
// Vertically: a small dip away from the target, then an accelerating rise, so the path arcs.
Engine::Tween::AnimationCurve Vertical();
// Grows past full size and settles back.
Engine::Tween::AnimationCurve HeartPop();

} // namespace VxCore::Windows::FlightCurves
