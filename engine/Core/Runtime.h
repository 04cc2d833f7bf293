#pragma once
#include "engine/Core/Clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <deque>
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
    void RemoveHook(HookId id);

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
    bool _ticking = false;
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
