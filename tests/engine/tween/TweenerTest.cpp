/*
 * Plays tweens on their own, outside a sequence unless one is appended, and checks the values they
 * write after a known number of frames at 60 per second. A tween takes its start value through the
 * getter and hands each new value to the setter, so the tests watch local variables and count
 * setter calls.
 */
#include "engine/Core/Runtime.h"
#include "engine/Tween/Tween.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Tween;

namespace {

struct TweenerFixture : ClockFixture {
    Runtime& rt = runtime;
};

// The delay takes the first 30 frames and x stays at 0. Another 15 frames reach the middle of the
// tween, where OutQuad gives 1 - 0.5^2 = 0.75, and the last 15 finish it.
TEST_F(TweenerFixture, LoneTweenPlaysWithDelayEaseAndCompletes) {
    float x = 0;
    int completes = 0;
    auto t = To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5);
    t->SetDelay(0.5).SetEase(Ease::OutQuad()).OnComplete([&] { ++completes; });
    Frames(30);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 0.75f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsPlaying());
}

// The tween runs from 5 and not from the 0 present at its creation: halfway it is at 5 + (10 - 5)
// * 0.5 = 7.5.
TEST_F(TweenerFixture, StartValueIsReadWhenItStarts) {
    float x = 0;
    auto t = To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0);
    x = 5; // changed after creation, before the first tween stage
    Frames(30);
    EXPECT_FLOAT_EQ(x, 7.5f);
}

// The returned handles are dropped at once, and the tweens play all the same. The colour's alpha
// is blended like its other channels, going from 1 to 0 and passing 0.5.
TEST_F(TweenerFixture, VectorAndColourTweens) {
    Vector2 p;
    Vector3 q;
    Color c = Color::Black();
    To([&] { return p; }, [&](Vector2 v) { p = v; }, Vector2{2, 4}, 1.0);
    To([&] { return q; }, [&](Vector3 v) { q = v; }, Vector3{2, 4, 6}, 1.0);
    To([&] { return c; }, [&](Color v) { c = v; }, Color::White().WithAlpha(0), 1.0);
    Frames(30);
    EXPECT_EQ(p, (Vector2{1, 2}));
    EXPECT_EQ(q, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(TweenerFixture, KilledTweenNeverCallsTheSetterAgain) {
    float x = 0;
    int calls = 0;
    auto t = To([&] { return x; }, [&](float v) { x = v, ++calls; }, 1.0f, 1.0);
    Frames(5);
    t->Kill();
    const int before = calls;
    Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(PlayingCount(), 0u);
}

// The missing completion matters as much as the missing setter calls: losing the owner stops the
// tween and does not count as finishing it.
TEST_F(TweenerFixture, DestroyedOwnerGetsNoSetterCall) {
    float x = 0;
    int calls = 0;
    bool completed = false;
    auto window = std::make_unique<Object>();
    To([&] { return x; }, [&](float v) { x = v, ++calls; }, 1.0f, 0.5)->SetOwner(*window).OnComplete([&] {
        completed = true;
    });
    Frames(3);
    const int before = calls;
    window.reset();
    Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(completed);
}

// Appending takes the tween over from its own playback. Left alone it would have reached 1 after
// 30 frames, but the sequence is only at the end of its interval by then.
TEST_F(TweenerFixture, AppendingALoneTweenMovesItIntoTheSequence) {
    float x = 0;
    auto t = To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5);
    auto seq = Sequence::Create();
    seq->AppendInterval(0.5).Append(t);
    Frames(30);
    EXPECT_FLOAT_EQ(x, 0.0f) << "it must not also play on its own";
    Frames(30);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(PlayingCount(), 0u);
}

// Three loops of 0.25 s take 45 frames, so after 30 frames two loops have ended and no completion
// may have been reported.
TEST_F(TweenerFixture, LoopingLoneTweenCompletesOnceAfterItsLastLoop) {
    float x = 0;
    int completes = 0;
    To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25)->SetLoops(3).OnComplete([&] { ++completes; });
    Frames(30);
    EXPECT_EQ(completes, 0);
    Frames(15);
    EXPECT_EQ(completes, 1);
}

} // namespace
