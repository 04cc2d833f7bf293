#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// Source of frame deltas. The manual clock steps exactly 1/60 s per frame so
// tests and the harness are deterministic.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds that the frame about to run covers.
    virtual double NextDelta() = 0;
    virtual bool IsManual() const = 0;
};

class ManualClock final : public IClock {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    double NextDelta() override { return FrameSeconds; }
    bool IsManual() const override { return true; }
};

class SystemClock final : public IClock {
public:
    SystemClock();
    double NextDelta() override;
    bool IsManual() const override { return false; }

private:
    std::int64_t _lastNanos;
};

} // namespace Engine
