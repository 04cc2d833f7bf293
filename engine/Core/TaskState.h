#pragma once
#include "engine/Core/Scheduler.h"
#include "engine/Core/Unit.h"

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Detail {

template <typename T> using ValueOf = std::conditional_t<std::is_void_v<T>, Unit, T>;

void LogUnobservedTaskError(std::exception_ptr error);

// Outcome of a task shared by its handles, its producer and its awaiters.
// Continuations always run at the next Stage::Routines, never inline.
template <typename T> class TaskState {
public:
    using Value = ValueOf<T>;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState() {
        if (_error && !_observed) LogUnobservedTaskError(_error);
    }

    bool IsCompleted() const { return _value.has_value() || _error != nullptr; }
    bool IsFaulted() const { return _error != nullptr; }

    bool SetResult(Value value) {
        if (IsCompleted()) return false;
        _value.emplace(std::move(value));
        Release();
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (IsCompleted()) return false;
        _error = std::move(error);
        Release();
        return true;
    }

    // Something that may still complete the task (a running task coroutine, a
    // completion source). Once none is left the task can never complete, and
    // its waiting continuations are dropped: that frees frames awaiting it,
    // which would otherwise keep each other alive.
    void AddProducer() { ++_producers; }
    void RemoveProducer() {
        if (--_producers == 0 && !IsCompleted()) {
            auto abandoned = std::exchange(_continuations, {});
            abandoned.clear();
        }
    }

    void AddContinuation(std::function<void()> fn) {
        if (IsCompleted()) {
            _observed = true;
            Scheduler::PostToCurrent(std::move(fn));
        } else {
            _continuations.push_back(std::move(fn));
        }
    }

    // The value, or the stored exception rethrown.
    const Value& Get() {
        _observed = true;
        if (_error) std::rethrow_exception(_error);
        return *_value;
    }

private:
    void Release() {
        if (!_continuations.empty()) _observed = true;
        for (auto& fn : std::exchange(_continuations, {}))
            Scheduler::PostToCurrent(std::move(fn));
    }

    std::optional<Value> _value;
    std::exception_ptr _error;
    bool _observed = false;
    int _producers = 0;
    std::vector<std::function<void()>> _continuations;
};

} // namespace Engine::Detail
