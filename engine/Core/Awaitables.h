#pragma once
#include "engine/Core/Scheduler.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Engine {

namespace Detail {
inline WaitRequest Request(WaitKind kind, double seconds = 0, std::function<bool()> condition = {}) {
    WaitRequest r;
    r.kind = kind;
    r.seconds = seconds;
    r.condition = std::move(condition);
    return r;
}

// Suspends the awaiting routine or task on the scheduler until the request is met.
struct WaitAwaiter {
    WaitRequest request;
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> h) {
        request.error = &error;
        Scheduler::Current().Wait(std::move(request), h.promise().MakeResumer(h));
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }
};

// A condition already in the wanted state does not suspend at all.
struct ConditionAwaiter : WaitAwaiter {
    bool await_ready() const {
        const bool value = request.condition();
        return request.kind == WaitKind::Until ? value : !value;
    }
};
} // namespace Detail

// Resumes at the next frame's Stage::Routines.
struct NextFrame {
    Detail::WaitAwaiter operator co_await() const { return {Detail::Request(WaitKind::NextFrame), {}}; }
};

// Resumes once this many seconds of engine time have passed (at least one frame).
struct WaitForSeconds {
    double seconds;
    Detail::WaitAwaiter operator co_await() const {
        return {Detail::Request(WaitKind::EngineSeconds, seconds), {}};
    }
};

// As WaitForSeconds, in real time (unaffected by the frame-delta cap).
struct WaitForRealSeconds {
    double seconds;
    Detail::WaitAwaiter operator co_await() const {
        return {Detail::Request(WaitKind::RealSeconds, seconds), {}};
    }
};

// Resumes once the condition is true, checked once per frame; an exception it throws surfaces at the
// co_await.
struct WaitUntil {
    std::function<bool()> condition;
    Detail::ConditionAwaiter operator co_await() const {
        return {{Detail::Request(WaitKind::Until, 0, condition), {}}};
    }
};

// Resumes once the condition is false, checked once per frame.
struct WaitWhile {
    std::function<bool()> condition;
    Detail::ConditionAwaiter operator co_await() const {
        return {{Detail::Request(WaitKind::While, 0, condition), {}}};
    }
};

} // namespace Engine
