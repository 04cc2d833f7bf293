#pragma once
#include "engine/Core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Runtime;
class Scheduler;

// One started routine: the root coroutine frame it owns and the owner whose
// death ends it. Children awaited by the root live inside the root's frame.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    const Object* owner = nullptr;
    std::weak_ptr<void> life;
    bool hasOwner = false;
    std::coroutine_handle<> root;
    bool running = false;
    bool stopRequested = false;

    bool OwnerAlive() const { return !hasOwner || !life.expired(); }
    bool Active() const { return root && !stopRequested && OwnerAlive(); }
};

// Owns a suspended task frame until something resumes it; destroying an
// unresumed frame releases everything it holds. The scheduler of the runtime it
// was suspended under ends it at shutdown if nothing resumed it by then.
class FrameOwner {
public:
    explicit FrameOwner(std::coroutine_handle<> frame) : _frame(frame) {}
    FrameOwner(const FrameOwner&) = delete;
    FrameOwner& operator=(const FrameOwner&) = delete;
    ~FrameOwner() {
        if (_frame) _frame.destroy();
    }
    std::coroutine_handle<> Release() { return std::exchange(_frame, {}); }
    bool Holds() const { return static_cast<bool>(_frame); }
    // Destroys the frame without resuming it.
    void End() {
        if (auto frame = Release()) frame.destroy();
    }

private:
    std::coroutine_handle<> _frame;
};

// Resumes a suspended coroutine later: a step of a routine (skipped once the
// routine stopped or its owner died) or a task frame it owns.
class Resumer {
public:
    static Resumer ForRoutine(std::weak_ptr<RoutineState> routine, std::coroutine_handle<> leaf);
    static Resumer ForFrame(std::coroutine_handle<> frame);

    bool Alive() const;
    void Resume() const;

private:
    std::weak_ptr<RoutineState> _routine;
    std::coroutine_handle<> _leaf;
    std::shared_ptr<FrameOwner> _frame;
};

enum class WaitKind { NextFrame, EngineSeconds, RealSeconds, Until, While };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    // Where a throwing condition leaves its exception for the awaiter to rethrow.
    std::exception_ptr* error = nullptr;
};

// The per-runtime driver of routines and task continuations (Stage::Routines).
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();

    // Suspends until the request is met, checked once per Stage::Routines from the next one.
    void Wait(WaitRequest request, Resumer resumer);
    // Runs fn at the next Stage::Routines.
    void Post(std::function<void()> fn);
    static void PostToCurrent(std::function<void()> fn);

    std::shared_ptr<RoutineState> Start(const Object* owner, std::coroutine_handle<> root);
    // A task frame suspended on something that may never complete (an abandoned
    // download, a service that never answers): ended with the scheduler.
    void Adopt(const std::shared_ptr<FrameOwner>& frame);
    void Resume(RoutineState& state, std::coroutine_handle<> leaf);
    void Stop(RoutineState& state);
    void StopAll(const Object& owner);

    std::size_t RoutineCount() const;

private:
    struct Waiting {
        WaitRequest request;
        Resumer resumer;
        double due = 0;
    };
    bool IsMet(Waiting& w) const;
    double SecondsUntilDue() const;
    void RunStage();
    void Finish(RoutineState& state);
    void SweepRoutines();
    void EndSuspendedFrames();

    Runtime& _runtime;
    std::uint64_t _hook = 0;
    std::uint64_t _probe = 0;
    std::vector<Waiting> _waits;
    std::vector<std::function<void()>> _posted;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<std::weak_ptr<FrameOwner>> _frames;
};

} // namespace Engine
