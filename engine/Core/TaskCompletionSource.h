#pragma once
#include "engine/Core/Task.h"

#include <memory>

namespace Engine {

// Producer side of a Task completed by hand (a callback of an outside service).
// Only the first SetResult or SetException counts; later ones return false.
template <typename T = void>
class TaskCompletionSource {
public:
    using Value = Detail::ValueOf<T>;

    bool SetResult(Value value = {}) const { return _state->SetResult(std::move(value)); }
    bool SetException(std::exception_ptr error) const { return _state->SetException(std::move(error)); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    Engine::Task<T> Task() const { return Engine::Task<T>(_state); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

} // namespace Engine
