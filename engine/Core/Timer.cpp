/*
 * Keeps a list of shared timer entries for each runtime and fires the due ones when that runtime
 * reaches Stage::Timers. The public calls go through the free Add, which finds the current
 * runtime's scheduler and returns a Disposable that marks the entry cancelled. Entries that are
 * cancelled, finished or without their owner stay listed until the end of the next pass sweeps
 * them out. A probe tells the runtime how long it is until the earliest live timer.
 */
#include "engine/Core/Timer.h"

#include "engine/Core/Guarded.h"
#include "engine/Core/Runtime.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
namespace {
// Lets a timer fire in this frame when rounding puts its due time a hair above the clock.
constexpr double TimeEpsilon = 1e-9;

struct TimerEntry {
    std::function<void()> fn;
    double start;
    double period;
    std::uint64_t fired = 0;
    bool repeat;
    bool realTime;
    bool hasOwner;
    std::weak_ptr<void> owner;
    bool cancelled = false;

    // Multiplied out from the start, so rounding does not add up: start 10, period 0.5 and fired 2
    // give 11.5.
    double NextDue() const { return start + period * static_cast<double>(fired + 1); }
    // hasOwner is needed because an empty weak_ptr also reads as expired, which would make an
    // ownerless timer look dead.
    bool OwnerAlive() const { return !hasOwner || !owner.expired(); }
};

// Timers of one runtime, fired at Stage::Timers in due order per timer.
class TimerScheduler {
public:
    explicit TimerScheduler(Runtime& runtime) : _runtime(runtime) {
        _hook = _runtime.AddHook(Stage::Timers, [this] { Run(); });
        _probe = _runtime.AddDueProbe([this] { return SecondsUntilDue(); });
    }
    // Both callbacks capture this, so they have to go before the scheduler does.
    ~TimerScheduler() {
        _runtime.RemoveHook(_hook);
        _runtime.RemoveHook(_probe);
    }

    Rx::Disposable Add(const Object* owner, double seconds, std::function<void()> fn, bool repeat,
                       bool realTime) {
        auto entry = std::make_shared<TimerEntry>();
        entry->fn = std::move(fn);
        entry->start = realTime ? _runtime.RealTime() : _runtime.Time();
        // A negative or NaN delay becomes zero.
        entry->period = seconds > 0 ? seconds : 0;
        entry->repeat = repeat;
        entry->realTime = realTime;
        entry->hasOwner = owner != nullptr;
        if (owner) entry->owner = owner->Life();
        _timers.push_back(entry);
        // The weak pointer lets the handle outlive the entry, and since disposing only sets a
        // flag, a callback may stop its own timer during a pass.
        return Rx::Disposable::Create([weak = std::weak_ptr<TimerEntry>(entry)] {
            if (auto e = weak.lock()) e->cancelled = true;
        });
    }

private:
    bool Live(const TimerEntry& e) const { return !e.cancelled && e.OwnerAlive(); }

    // Zero or less means a timer is already due; NeverDue means no live timer exists.
    double SecondsUntilDue() const {
        double due = Runtime::NeverDue;
        for (const auto& e : _timers)
            if (Live(*e))
                due = std::min(due, e->NextDue() - (e->realTime ? _runtime.RealTime() : _runtime.Time()));
        return due;
    }

    void Run() {
        // Timers added by callbacks wait for the next frame.
        const auto timers = _timers;
        for (const auto& e : timers) {
            const double now = e->realTime ? _runtime.RealTime() : _runtime.Time();
            // With start 0 and period 1, a first pass at 3.2 fires for 1, 2 and 3, then stops at
            // 4. Live is checked again each round, so a callback that disposes its timer ends the
            // catch-up.
            while (Live(*e) && now + TimeEpsilon >= e->NextDue()) {
                _runtime.RequestFrame();
                ++e->fired;
                // Cancelling a one-shot ends this loop and lets the sweep below drop it.
                if (!e->repeat) e->cancelled = true;
                RunGuarded(e->fn, "timer callback");
                // A zero period fires once per frame rather than forever.
                if (e->period <= 0) break;
            }
        }
        std::erase_if(_timers, [this](const auto& e) { return !Live(*e); });
    }

    Runtime& _runtime;
    Runtime::HookId _hook = 0;
    Runtime::HookId _probe = 0;
    std::vector<std::shared_ptr<TimerEntry>> _timers;
};

Rx::Disposable Add(const Object* owner, double seconds, std::function<void()> fn, bool repeat,
                   bool realTime) {
    if (owner && !owner->IsAlive()) return {};
    return Runtime::Current().Attachment<TimerScheduler>().Add(owner, seconds, std::move(fn), repeat,
                                                               realTime);
}
} // namespace

Rx::Disposable Timer::After(double seconds, std::function<void()> fn, bool realTime) {
    return Add(nullptr, seconds, std::move(fn), false, realTime);
}
Rx::Disposable Timer::After(const Object& owner, double seconds, std::function<void()> fn, bool realTime) {
    return Add(&owner, seconds, std::move(fn), false, realTime);
}
Rx::Disposable Timer::Every(double seconds, std::function<void()> fn, bool realTime) {
    return Add(nullptr, seconds, std::move(fn), true, realTime);
}
Rx::Disposable Timer::Every(const Object& owner, double seconds, std::function<void()> fn, bool realTime) {
    return Add(&owner, seconds, std::move(fn), true, realTime);
}

} // namespace Engine
