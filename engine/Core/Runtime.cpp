/*
 * Advances engine time by one frame per Tick and runs the registered hooks stage by stage, in enum
 * order. Between frames, SecondsUntilDue combines a pending frame request with the subsystems'
 * probes to tell how long the loop may sleep. Constructing a runtime makes it current, and the
 * Time functions read from the current one. Hooks and probes draw their ids from one counter that
 * starts at 1, so RemoveHook serves both and 0 is free to mark a removed hook.
 */
#include "engine/Core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine {
namespace {
Runtime* g_current = nullptr;

std::int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

SystemClock::SystemClock() : _lastNanos(SteadyNanos()) {}

double SystemClock::NextDelta() {
    const auto now = SteadyNanos();
    const double delta = static_cast<double>(now - _lastNanos) * 1e-9;
    _lastNanos = now;
    return delta;
}

Runtime::Runtime(std::unique_ptr<IClock> clock) : _clock(std::move(clock)), _previous(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    // Attachments may still remove hooks or touch older attachments while they go.
    while (!_attachments.empty()) {
        // Taken out of the list before it is destroyed, so a destructor that looks up attachments
        // never finds the one being torn down.
        auto holder = std::move(_attachments.back().holder);
        _attachments.pop_back();
        holder.reset();
    }
    // Comes last, since attachment destructors may still call Current().
    if (g_current == this) g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime is running");
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::Tick() {
    const double raw = _clock->NextDelta();
    // A 2 s stall gives a delta of 1/3 s: engine time advances by 1/3 s, real time by 2 s.
    _delta = _clock->IsManual() ? raw : std::min(raw, MaxDelta);
    ++_frames;
    if (_clock->IsManual()) {
        // Derived from the frame count so that 42 frames are exactly 0.7 s.
        _time = static_cast<double>(_frames) * ManualClock::FrameSeconds;
        _realTime = _time;
    } else if (_resumingFromIdle) {
        // After a 5 s sleep both times advance by 5 s, but the delta is at most 1/60 s.
        _delta = std::min(raw, ResumeDelta);
        _time += raw;
        _realTime += raw;
    } else {
        _time += _delta;
        _realTime += raw;
    }
    _resumingFromIdle = false;
    // Cleared before the stages run, so a request made by a hook lasts until SecondsUntilDue.
    _frameRequested = false;
    _ticking = true;
    for (auto& stage : _hooks) {
        // Hooks added during this stage run from the next frame; removed ones are skipped
        // now and dropped once the stage is over.
        const std::size_t count = stage.size();
        for (std::size_t i = 0; i < count; ++i)
            if (stage[i].id != 0) stage[i].hook();
        std::erase_if(stage, [](const Entry& e) { return e.id == 0; });
    }
    _ticking = false;
}

Runtime::HookId Runtime::AddHook(Stage stage, Hook hook) {
    const HookId id = ++_nextId;
    _hooks[static_cast<int>(stage)].push_back({id, std::move(hook)});
    return id;
}

Runtime::HookId Runtime::AddDueProbe(DueProbe probe) {
    const HookId id = ++_nextId;
    _probes.emplace_back(id, std::move(probe));
    return id;
}

double Runtime::SecondsUntilDue() const {
    if (_frameRequested) return 0;
    double due = NeverDue;
    for (const auto& [id, probe] : _probes)
        due = std::min(due, probe());
    // A probe for a wait due at 1.5 s, asked at 1.8 s, answers -0.3, which becomes 0.
    return std::max(due, 0.0);
}

void Runtime::RemoveHook(HookId id) {
    std::erase_if(_probes, [id](const auto& p) { return p.first == id; });
    for (auto& stage : _hooks) {
        // While a frame runs, a hook may be removing itself: only mark it.
        if (_ticking) {
            for (auto& entry : stage)
                if (entry.id == id) entry.id = 0;
        } else {
            std::erase_if(stage, [id](const Entry& e) { return e.id == id; });
        }
    }
}

namespace Time {
double Now() { return Runtime::Current().Time(); }
double RealSinceStart() { return Runtime::Current().RealTime(); }
double Delta() { return Runtime::Current().DeltaTime(); }
std::uint64_t Frame() { return Runtime::Current().FrameCount(); }
} // namespace Time

} // namespace Engine
