/*
 * Turns eased progress into a value between a stored start and end and passes it to the setter.
 * The base class decides when: its Begin calls Capture the first time only, so later loops replay
 * from the same start value.
 */
#pragma once
#include "engine/Core/Math.h"
#include "engine/Tween/Tweener.h"

#include <concepts>
#include <functional>

namespace Engine::Tween {

template <typename T>
concept Tweenable =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Tweener of a value read and written through getter and setter lambdas.
template <Tweenable T> class PropertyTweener final : public Tweener {
public:
    PropertyTweener(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

private:
    void Capture() override { _start = _getter(); }
    void Apply(float p) override {
        // A float is blended without clamping, so an overshooting ease carries through: from 10 to
        // 20, p = 1.1 sets 21.
        if constexpr (std::same_as<T, float>)
            _setter(_start + (_end - _start) * p);
        else
            _setter(T::Lerp(_start, _end, p));
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

} // namespace Engine::Tween
