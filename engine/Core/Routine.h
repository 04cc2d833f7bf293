#pragma once
#include "engine/Core/Awaitables.h"
#include "engine/Core/Object.h"
#include "engine/Core/RoutineHandle.h"
#include "engine/Core/Scheduler.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

// A resumable routine of the frame loop. It does nothing until started with
// StartRoutine (or awaited by another routine, which then runs it as a child
// to completion). Exceptions escaping it are logged and end it.
// Coroutine parameters must be taken by value: a reference to a temporary dangles after the first suspension.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto parent = h.promise().parent;
                    return parent ? parent : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception();
        Resumer MakeResumer(std::coroutine_handle<promise_type> self) {
            return Resumer::ForRoutine(state, self);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().parent = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    // Runs this routine as a child of the awaiting one; its exceptions surface at the co_await.
    ChildAwaiter operator co_await() & noexcept { return {_handle}; }
    ChildAwaiter operator co_await() && noexcept { return {_handle}; }

private:
    explicit Routine(Handle h) : _handle(h) {}
    friend RoutineHandle StartRoutine(const Object& owner, Routine routine);
    friend RoutineHandle StartRoutine(Routine routine);
    Handle Release() { return std::exchange(_handle, {}); }

    Handle _handle;
};

// Starts the routine on the owner: it runs at once until its first suspension,
// never resumes after the owner died, and its frame is then destroyed.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
// A routine bound to no owner (application-wide work); it ends by itself or by Stop.
RoutineHandle StartRoutine(Routine routine);
// Stops every routine started on the owner.
void StopRoutines(const Object& owner);

} // namespace Engine
