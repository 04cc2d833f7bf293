#include "engine/Core/Scheduler.h"

#include "engine/Core/Guarded.h"
#include "engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr double TimeEpsilon = 1e-9;
}

Resumer Resumer::ForRoutine(std::weak_ptr<RoutineState> routine, std::coroutine_handle<> leaf) {
    Resumer r;
    r._routine = std::move(routine);
    r._leaf = leaf;
    return r;
}

Resumer Resumer::ForFrame(std::coroutine_handle<> frame) {
    Resumer r;
    r._frame = std::make_shared<FrameOwner>(frame);
    if (Runtime::HasCurrent()) Scheduler::Current().Adopt(r._frame);
    return r;
}

bool Resumer::Alive() const {
    if (_frame) return _frame->Holds();
    const auto state = _routine.lock();
    return state && state->Active();
}

void Resumer::Resume() const {
    if (_frame) {
        if (auto frame = _frame->Release()) frame.resume();
        return;
    }
    if (const auto state = _routine.lock(); state && state->Active()) state->scheduler->Resume(*state, _leaf);
}

Scheduler::Scheduler(Runtime& runtime) : _runtime(runtime) {
    _hook = _runtime.AddHook(Stage::Routines, [this] { RunStage(); });
    _probe = _runtime.AddDueProbe([this] { return SecondsUntilDue(); });
}

Scheduler::~Scheduler() {
    _runtime.RemoveHook(_hook);
    _runtime.RemoveHook(_probe);
    // Destroying frames may release further frames and post work; drain until quiet.
    while (!_routines.empty() || !_waits.empty() || !_posted.empty() || !_frames.empty()) {
        auto routines = std::move(_routines);
        for (auto& state : routines)
            if (state->root) std::exchange(state->root, {}).destroy();
        routines.clear();
        auto waits = std::move(_waits);
        waits.clear();
        auto posted = std::move(_posted);
        posted.clear();
        EndSuspendedFrames();
    }
}

void Scheduler::EndSuspendedFrames() {
    // A frame waiting on a task nobody will complete holds that task, whose continuation
    // holds the frame: only ending it here breaks the cycle.
    for (const auto& weak : std::exchange(_frames, {}))
        if (const auto frame = weak.lock()) frame->End();
}

void Scheduler::Adopt(const std::shared_ptr<FrameOwner>& frame) {
    // Frames resumed or released since the last adoption are forgotten here, so the list
    // stays as long as the number of frames actually suspended.
    if (_frames.size() >= 64 && _frames.size() == _frames.capacity())
        std::erase_if(_frames, [](const auto& weak) { return weak.expired(); });
    _frames.push_back(frame);
}

Scheduler& Scheduler::Current() { return Runtime::Current().Attachment<Scheduler>(); }

void Scheduler::Wait(WaitRequest request, Resumer resumer) {
    Waiting w{std::move(request), std::move(resumer), 0};
    if (w.request.kind == WaitKind::EngineSeconds) w.due = _runtime.Time() + w.request.seconds;
    if (w.request.kind == WaitKind::RealSeconds) w.due = _runtime.RealTime() + w.request.seconds;
    _waits.push_back(std::move(w));
}

void Scheduler::Post(std::function<void()> fn) { _posted.push_back(std::move(fn)); }

void Scheduler::PostToCurrent(std::function<void()> fn) {
    if (Runtime::HasCurrent()) Current().Post(std::move(fn));
}

std::shared_ptr<RoutineState> Scheduler::Start(const Object* owner, std::coroutine_handle<> root) {
    auto state = std::make_shared<RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    state->hasOwner = owner != nullptr;
    if (owner) state->life = owner->Life();
    state->root = root;
    _routines.push_back(state);
    return state;
}

void Scheduler::Resume(RoutineState& state, std::coroutine_handle<> leaf) {
    if (!state.Active() || state.running) return;
    state.running = true;
    leaf.resume();
    state.running = false;
    if (state.root.done() || !state.Active()) Finish(state);
}

void Scheduler::Stop(RoutineState& state) {
    if (!state.root) return;
    state.stopRequested = true;
    if (!state.running) Finish(state);
}

void Scheduler::StopAll(const Object& owner) {
    const auto routines = _routines;
    for (const auto& state : routines)
        if (state->owner == &owner) Stop(*state);
}

std::size_t Scheduler::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return s->Active(); }));
}

void Scheduler::Finish(RoutineState& state) {
    // The frame's destructors may start or stop routines; the list is swept later.
    if (auto root = std::exchange(state.root, {})) root.destroy();
}

bool Scheduler::IsMet(Waiting& w) const {
    switch (w.request.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::EngineSeconds:
        return _runtime.Time() + TimeEpsilon >= w.due;
    case WaitKind::RealSeconds:
        return _runtime.RealTime() + TimeEpsilon >= w.due;
    case WaitKind::Until:
    case WaitKind::While:
        try {
            return w.request.condition() == (w.request.kind == WaitKind::Until);
        } catch (...) {
            *w.request.error = std::current_exception();
            return true;
        }
    }
    return true;
}

// Conditions are not polled while idle: they read state that only a frame doing work can
// change, and such a frame asks for the next one, where they are checked again.
double Scheduler::SecondsUntilDue() const {
    if (!_posted.empty()) return 0;
    double due = Runtime::NeverDue;
    for (const auto& w : _waits) {
        switch (w.request.kind) {
        case WaitKind::NextFrame:
            return 0;
        case WaitKind::EngineSeconds:
            due = std::min(due, w.due - _runtime.Time());
            break;
        case WaitKind::RealSeconds:
            due = std::min(due, w.due - _runtime.RealTime());
            break;
        case WaitKind::Until:
        case WaitKind::While:
            break;
        }
    }
    return due;
}

void Scheduler::RunStage() {
    if (!_posted.empty()) _runtime.RequestFrame();
    for (auto& fn : std::exchange(_posted, {}))
        RunGuarded(fn, "task continuation");
    // Waits registered while this runs go to _waits and are first checked next frame.
    auto waits = std::exchange(_waits, {});
    for (auto& w : waits) {
        if (!w.resumer.Alive()) continue;
        if (IsMet(w)) {
            _runtime.RequestFrame();
            w.resumer.Resume();
        } else {
            _waits.push_back(std::move(w));
        }
    }
    SweepRoutines();
}

void Scheduler::SweepRoutines() {
    for (auto& state : _routines)
        if (state->root && !state->running && !state->OwnerAlive()) Finish(*state);
    std::erase_if(_routines, [](const auto& s) { return !s->root; });
}

} // namespace Engine
