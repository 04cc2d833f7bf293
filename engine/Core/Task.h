#pragma once
#include "engine/Core/Scheduler.h"
#include "engine/Core/TaskState.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {

template <typename T> class Task;

namespace Detail {
// The running coroutine is the producer of its task's state.
template <typename T> struct TaskPromiseState {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseState() { state->AddProducer(); }
    ~TaskPromiseState() { state->RemoveProducer(); }
    TaskPromiseState(const TaskPromiseState&) = delete;
    TaskPromiseState& operator=(const TaskPromiseState&) = delete;
};
template <typename T> struct TaskPromiseBase : TaskPromiseState<T> {
    void return_value(T value) { this->state->SetResult(std::move(value)); }
};
template <> struct TaskPromiseBase<void> : TaskPromiseState<void> {
    void return_void() { state->SetResult(Unit{}); }
};
} // namespace Detail

// Result of asynchronous work, shared by copies. As a coroutine return type it
// starts at once and runs until its first suspension; whoever awaits it resumes
// on the main thread at the next Stage::Routines after it completes (at once
// when it is already complete). A fault nobody observes is logged.
// Coroutine parameters must be taken by value: a reference to a temporary dangles after the first suspension.
template <typename T = void> class Task {
public:
    using Value = Detail::ValueOf<T>;

    struct promise_type : Detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->SetException(std::current_exception()); }
        Resumer MakeResumer(std::coroutine_handle<promise_type> self) { return Resumer::ForFrame(self); }
    };

    // An empty handle: no work, never completes.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    // An already completed task (Task<void>::FromResult() for no value).
    static Task FromResult(Value value = {}) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->SetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->SetException(std::move(error));
        return Task(std::move(state));
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }

    // The result of a completed task; rethrows its exception; logic_error while pending.
    const Value& Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        return _state->Get();
    }

    // Calls fn at the next Stage::Routines after completion (or after now when already complete).
    void OnCompleted(std::function<void()> fn) const {
        if (_state) _state->AddContinuation(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<Detail::TaskState<T>> state;
        bool await_ready() const noexcept { return state && state->IsCompleted(); }
        template <typename Promise> void await_suspend(std::coroutine_handle<Promise> h) {
            if (!state) throw std::logic_error("awaiting an empty Task");
            state->AddContinuation([resumer = h.promise().MakeResumer(h)] {
                if (resumer.Alive()) resumer.Resume();
            });
        }
        decltype(auto) await_resume() const {
            if constexpr (std::is_void_v<T>) {
                state->Get();
            } else {
                return state->Get();
            }
        }
    };
    Awaiter operator co_await() const noexcept { return {_state}; }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

} // namespace Engine
