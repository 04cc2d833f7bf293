/*
 * A Routine destroys the frame it still holds, while StartRoutine releases that frame to the
 * current runtime's Scheduler and runs it at once. From then on the scheduler's list keeps the
 * RoutineState alive, and a RoutineHandle only watches it weakly. Stopping goes through the
 * scheduler, which puts off destroying a frame that is running.
 */
#include "engine/Core/Routine.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"

#include <string>

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // A child hands its exception to the awaiting parent; a root logs it and ends.
    if (parent) {
        // Rethrown by ChildAwaiter::await_resume once final_suspend has passed control back to the
        // parent.
        error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace {
RoutineHandle Start(const Object* owner, Routine::Handle root) {
    if (!root) return {};
    auto& scheduler = Scheduler::Current();
    auto state = scheduler.Start(owner, root);
    // Set before the first resume, because a co_await reached there builds its Resumer from this
    // state.
    root.promise().state = state;
    scheduler.Resume(*state, root);
    return RoutineHandle(state);
}
} // namespace

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    // On a dead owner the routine keeps its frame, so the parameter's destructor frees it unrun.
    if (!owner.IsAlive()) return {};
    return Start(&owner, routine.Release());
}

RoutineHandle StartRoutine(Routine routine) { return Start(nullptr, routine.Release()); }

void StopRoutines(const Object& owner) {
    // Owners stop their routines from destructors, possibly after the runtime went.
    if (Runtime::HasCurrent()) Scheduler::Current().StopAll(owner);
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock()) state->scheduler->Stop(*state);
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->Active();
}

} // namespace Engine
