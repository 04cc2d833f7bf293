#pragma once
#include "engine/Core/Log.h"
#include "engine/Core/Task.h"
#include "engine/Core/Unit.h"
#include "engine/Rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine::Rx {

using Engine::Unit;

// A stream that can be subscribed to; each subscription is ended by its Disposable.
template <typename T> class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Handler)>;

    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Handler onNext) const { return _subscribe(std::move(onNext)); }

private:
    SubscribeFunction _subscribe;
};

template <typename T> void LogFaultedTask(const Task<T>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        Log::Error(std::string("observed task failed: ") + e.what());
    } catch (...) {
        Log::Error("observed task failed");
    }
}

// One-shot: emits the task's result once at the next Stage::Routines after it
// completes; a faulted task logs its error and emits nothing.
template <typename T> Observable<Detail::ValueOf<T>> FromTask(Task<T> task) {
    using V = Detail::ValueOf<T>;
    return Observable<V>([task](typename Observable<V>::Handler onNext) {
        auto live = std::make_shared<bool>(true);
        task.OnCompleted([task, live, onNext = std::move(onNext)] {
            if (!*live) return;
            *live = false;
            if (task.IsFaulted()) {
                LogFaultedTask(task);
                return;
            }
            onNext(task.Result());
        });
        return Disposable::Create([live] { *live = false; });
    });
}

// One-shot: emits once after this many seconds of engine (or real) time.
Observable<Unit> Timer(double seconds, bool realTime = false);
// Emits the frame number at every Stage::Update of the current runtime.
Observable<std::uint64_t> EveryUpdate();

} // namespace Engine::Rx
