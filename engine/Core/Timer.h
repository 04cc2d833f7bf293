#pragma once
#include "engine/Core/Object.h"
#include "engine/Rx/Disposable.h"

#include <functional>

namespace Engine {

// Timers of the current runtime, fired at Stage::Timers once engine (or real)
// time reaches them. Disposing the result stops the timer; a timer bound to an
// owner stops silently once the owner died. A repeating timer keeps its period
// from its start (no drift) and fires once per period crossed, so a long frame
// catches up in order.
class Timer {
public:
    static Rx::Disposable After(double seconds, std::function<void()> fn, bool realTime = false);
    static Rx::Disposable After(const Object& owner, double seconds, std::function<void()> fn,
                                bool realTime = false);
    static Rx::Disposable Every(double seconds, std::function<void()> fn, bool realTime = false);
    static Rx::Disposable Every(const Object& owner, double seconds, std::function<void()> fn,
                                bool realTime = false);
};

} // namespace Engine
