#pragma once
#include "engine/Core/Scheduler.h"

#include <memory>

namespace Engine {

// Weak handle to a started routine; outliving the routine (or the runtime) is safe.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    // Ends the routine and destroys its frame; from inside the routine it ends at its next suspension.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> _state;
};

} // namespace Engine
