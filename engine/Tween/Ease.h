#pragma once
#include "engine/Tween/AnimationCurve.h"

#include <functional>

namespace Engine::Tween {

// Maps normalised time 0..1 to progress (Penner's eases, or a curve). Every
// ease maps 0 to 0 and 1 to 1; overshooting ones leave 0..1 in between.
class Ease {
public:
    using Function = std::function<float(float)>;

    Ease(); // Linear
    explicit Ease(Function function);

    float Evaluate(float t) const { return _function(t); }

    static Ease Linear();
    static Ease InOutCubic();
    static Ease OutCubic();
    static Ease InOutQuad();
    static Ease OutQuad();
    // Period is a fraction of the tween's duration; amplitudes below 1 count as 1.
    static Ease OutElastic(float amplitude = 1.0f, float period = 0.3f);
    static Ease OutBack(float overshoot = 1.70158f);
    // The curve's value at t (its keys are expected to span 0..1).
    static Ease Curve(AnimationCurve curve);

private:
    Function _function;
};

} // namespace Engine::Tween
