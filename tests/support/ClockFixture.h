#pragma once
#include "engine/Core/Clock.h"
#include "engine/Core/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The frame loop on the manual clock (1/60 s a frame). Errors logged are collected in `errors`; a test
// that leaves one there fails, so a test that expects errors clears them once it has checked them.
class ClockFixture : public ::testing::Test {
protected:
    ~ClockFixture() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Tick();
    }
    // Runs frames until engine time reaches `time`.
    void AdvanceTo(double time) {
        while (runtime.Time() < time - 1e-9)
            runtime.Tick();
    }
    // Runs frames until `seconds` more of engine time have passed.
    void Advance(double seconds) { AdvanceTo(runtime.Time() + seconds); }

    // Declared first: whatever tears down after the test may still log.
    LogCapture logCapture;
    std::vector<std::string>& errors = logCapture.errors;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
};
