/*
 * Each factory wraps a formula over t in a lambda that Evaluate later calls, with its parameters
 * captured by value so the Ease can outlive the call that made it.
 */
#include "engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine::Tween {
namespace {
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

float Cube(float x) { return x * x * x; }
} // namespace

Ease::Ease() : _function([](float t) { return t; }) {}
Ease::Ease(Function function) : _function(std::move(function)) {}

Ease Ease::Linear() { return Ease(); }

Ease Ease::InOutCubic() {
    // The halves meet at t = 0.5: 4 * 0.125 and 1 - 1 / 2 are both 0.5.
    return Ease([](float t) { return t < 0.5f ? 4 * Cube(t) : 1 - Cube(-2 * t + 2) / 2; });
}

Ease Ease::OutCubic() {
    return Ease([](float t) { return 1 - Cube(1 - t); });
}

Ease Ease::InOutQuad() {
    return Ease([](float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; });
}

Ease Ease::OutQuad() {
    return Ease([](float t) { return 1 - (1 - t) * (1 - t); });
}

Ease Ease::OutElastic(float amplitude, float period) {
    if (period <= 0) period = 0.3f;
    // Below 1 the amplitude cannot reach the target; Penner's form then uses 1.
    float shift;
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        // Chosen so that the sine is -1 / amplitude at t = 0, which cancels the + 1 below; for
        // amplitude 1 this is a quarter period.
        shift = period / TwoPi * std::asin(1 / amplitude);
    }
    return Ease([amplitude, period, shift](float t) {
        if (t <= 0) return 0.0f;
        // The decaying term is not zero at 1: with the defaults it would leave about 0.0005.
        if (t >= 1) return 1.0f;
        return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TwoPi / period) + 1;
    });
}

Ease Ease::OutBack(float overshoot) {
    return Ease([overshoot](float t) {
        const float u = t - 1;
        // u runs from -1 to 0, so the result starts at 0; an overshoot of 0 gives OutCubic.
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    });
}

Ease Ease::Curve(AnimationCurve curve) {
    return Ease([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
}

} // namespace Engine::Tween
