#pragma once
#include "engine/Core/Task.h"

#include <memory>

namespace Engine {

// Producer side of a Task completed by hand (a callback of an outside service).
// Copies share one task. Only the first SetResult or SetException counts; later
// ones return false. When the last copy goes without completing it, the task
// never completes and whatever awaited it is released.
template <typename T = void> class TaskCompletionSource {
public:
    using Value = Detail::ValueOf<T>;

    bool SetResult(Value value = {}) const { return _producer->state->SetResult(std::move(value)); }
    bool SetException(std::exception_ptr error) const {
        return _producer->state->SetException(std::move(error));
    }
    bool IsCompleted() const { return _producer->state->IsCompleted(); }

    Engine::Task<T> Task() const { return Engine::Task<T>(_producer->state); }

private:
    std::shared_ptr<Detail::TaskPromiseState<T>> _producer = std::make_shared<Detail::TaskPromiseState<T>>();
};

} // namespace Engine
