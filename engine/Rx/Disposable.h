#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace Engine::Rx {

// Shared handle to something that can be ended once (a subscription, a timer).
// Copies share the same state; dropping a handle does NOT dispose it, so a
// fire-and-forget subscription stays alive; keep it in a CompositeDisposable
// (which disposes on destruction) when it must end with its holder.
class Disposable {
public:
    Disposable() = default;
    static Disposable Create(std::function<void()> onDispose) {
        Disposable d;
        d._state = std::make_shared<State>(State{std::move(onDispose), false});
        return d;
    }

    void Dispose() const {
        if (!_state || _state->disposed) return;
        _state->disposed = true;
        if (auto action = std::exchange(_state->action, nullptr)) action();
    }
    // True once disposed; an empty handle counts as disposed.
    bool IsDisposed() const { return !_state || _state->disposed; }

private:
    struct State {
        std::function<void()> action;
        bool disposed;
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine::Rx
