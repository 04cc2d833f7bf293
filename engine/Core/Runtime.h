#pragma once
#include "engine/Core/Clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// What one Tick() runs, in this order.
enum class Stage { Input, Routines, Timers, Tweens, Update, Destroy, Render, Count };

// The single-threaded frame loop: owns the clock and engine time and runs the
// stage hooks that the subsystems register. One runtime is current at a time.
class Runtime {
public:
    using Hook = std::function<void()>;
    using HookId = std::uint64_t;

    explicit Runtime(std::unique_ptr<IClock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime created last and not yet destroyed.
    static Runtime& Current();
    static bool HasCurrent();

    void Tick();

    HookId AddHook(Stage stage, Hook hook);
    // Also removes a due probe.
    void RemoveHook(HookId id);

    // How long a window may sleep before the next frame has work: 0 when that frame should
    // run at once, infinity when nothing waits on time. Each subsystem answers through a probe
    // (seconds from now until it next needs a frame); anything that did work or changed the
    // scene during the last frame asks for the next one.
    using DueProbe = std::function<double()>;
    static constexpr double NeverDue = std::numeric_limits<double>::infinity();
    HookId AddDueProbe(DueProbe probe);
    void RequestFrame() { _frameRequested = true; }
    double SecondsUntilDue() const;
    // The loop slept since the last frame: that time passes for the next Tick (timers and
    // waits come due) but is not its frame delta, since nothing was animating.
    void ResumeAfterIdle() { _resumingFromIdle = true; }

    // Engine time: sum of frame deltas (frame count / 60 under the manual clock).
    double Time() const { return _time; }
    // Real seconds since start (equal to Time() under the manual clock).
    double RealTime() const { return _realTime; }
    double DeltaTime() const { return _delta; }
    std::uint64_t FrameCount() const { return _frames; }
    bool IsManualClock() const { return _clock->IsManual(); }

    // Per-runtime state of a subsystem (routine scheduler, timers, tweens), built
    // from this runtime on first use and destroyed, newest first, before it.
    template <typename T> T& Attachment() {
        const void* key = AttachmentKey<T>();
        for (auto& a : _attachments)
            if (a.key == key) return static_cast<Holder<T>&>(*a.holder).value;
        auto holder = std::make_unique<Holder<T>>(*this);
        T& value = holder->value;
        _attachments.push_back({key, std::move(holder)});
        return value;
    }

    // Cap on one frame's delta under the system clock, so a stall does not
    // make animations jump.
    static constexpr double MaxDelta = 1.0 / 3.0;
    // The delta of the first frame after an idle sleep.
    static constexpr double ResumeDelta = 1.0 / 60.0;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T> struct Holder final : HolderBase {
        explicit Holder(Runtime& runtime) : value(runtime) {}
        T value;
    };
    struct AttachmentEntry {
        const void* key;
        std::unique_ptr<HolderBase> holder;
    };
    template <typename T> static const void* AttachmentKey() {
        static const char key = 0;
        return &key;
    }

    struct Entry {
        HookId id;
        Hook hook;
    };
    std::unique_ptr<IClock> _clock;
    // A deque keeps entries in place while a running hook adds another.
    std::deque<Entry> _hooks[static_cast<int>(Stage::Count)];
    std::vector<std::pair<HookId, DueProbe>> _probes;
    bool _ticking = false;
    bool _frameRequested = false;
    bool _resumingFromIdle = false;
    HookId _nextId = 0;
    double _time = 0;
    double _realTime = 0;
    double _delta = 0;
    std::uint64_t _frames = 0;
    Runtime* _previous = nullptr;
    std::vector<AttachmentEntry> _attachments;
};

// Engine time facade for game code.
namespace Time {
double Now(); // engine time of the current frame
double RealSinceStart();
double Delta();
std::uint64_t Frame();
} // namespace Time

} // namespace Engine
