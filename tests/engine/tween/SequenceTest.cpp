/*
 * Drives sequences frame by frame and checks when callbacks fire, which values the tweeners write
 * and when playing ends. A sequence needs no start call: a test creates and fills it, and the
 * frames that follow advance it at 60 per second. Most tests record events in a shared log, so the
 * order is checked along with the content. The later ones disturb a running sequence by killing
 * it, dropping its handle, throwing, looping or destroying its owner.
 */
#include "engine/Core/Runtime.h"
#include "engine/Tween/Tween.h"
#include "tests/support/ClockFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Engine::Tween;

namespace {

struct SequenceFixture : ClockFixture {
    Runtime& rt = runtime;
    std::vector<std::string> log;
    // The label is captured by value because the callback runs long after this call has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

// 0.7 s is 42 frames of 1/60 s, and frame 41 ends at 0.6833 s, so the callback must not fire
// before frame 42.
TEST_F(SequenceFixture, SevenTenthsSecondSequenceCallsBackAtFrame42NotBefore) {
    auto seq = Sequence::Create();
    std::uint64_t callbackFrame = 0, completeFrame = 0;
    seq->AppendInterval(0.7).AppendCallback([&] { callbackFrame = rt.FrameCount(); });
    seq->OnComplete([&] { completeFrame = rt.FrameCount(); });
    Frames(41); // engine time 0.6833 (0.69 would still be short of 0.7)
    EXPECT_EQ(callbackFrame, 0u);
    EXPECT_TRUE(seq->IsPlaying());
    Frames(1);
    // This comparison is exact on purpose: if rounding errors piled up over 42 steps, the time
    // could fall just short of 0.7 and the callback would slip to frame 43.
    EXPECT_EQ(rt.Time(), 0.7);
    EXPECT_EQ(callbackFrame, 42u);
    EXPECT_EQ(completeFrame, 42u);
    EXPECT_FALSE(seq->IsPlaying());
}

// The second tweener reads its start value when its turn comes, so it starts from 10. Halfway it
// stands at 10 + (4 - 10) * 0.5 = 7; a start value read at creation would have been 0 and given 2.
TEST_F(SequenceFixture, ChainedTweenersStartFromWhereThePreviousEnded) {
    float x = 0;
    auto seq = Sequence::Create();
    seq->Append(To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5));
    seq->Append(To([&] { return x; }, [&](float v) { x = v; }, 4.0f, 0.5));
    Frames(30);
    EXPECT_FLOAT_EQ(x, 10.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 7.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_FALSE(seq->IsPlaying());
}

TEST_F(SequenceFixture, JoinInsertAndCallbacksLandWhereExpected) {
    float a = 0, b = 0;
    auto seq = Sequence::Create();
    seq->Append(To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5))
        .Join(To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5))
        .InsertCallback(0.25, Note("quarter"))
        .AppendInterval(0.25)
        .AppendCallback(Note("end"));
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.75);
    Frames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "end"}));
}

// A clock whose every frame is a third of a second.
class LongFrames final : public IClock {
public:
    double NextDelta() override { return Runtime::MaxDelta; }
    bool IsManual() const override { return false; }
};

TEST(SequenceLongFrame, CallbacksFireOnceAndInTimeOrderWithinOneLongFrame) {
    Runtime rt(std::make_unique<LongFrames>());
    std::vector<std::string> log;
    float x = 0;
    auto seq = Sequence::Create();
    seq->InsertCallback(0.3, [&] { log.push_back("c0.3"); });
    seq->AppendCallback([&] { log.push_back("c0.3b"); }); // same time, added later
    seq->InsertCallback(0.05, [&] { log.push_back("c0.05"); });
    auto tween = To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1);
    // Converting to int cuts off the fraction, so the text reads x=1 only if the final value was
    // written before the completion callback.
    tween->OnComplete([&] { log.push_back("tween end x=" + std::to_string(int(x))); });
    seq->Insert(0.1, tween);
    seq->InsertCallback(0.2, [&] { log.push_back("c0.2"); });
    seq->OnComplete([&] { log.push_back("complete"); });
    rt.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"c0.05", "tween end x=1", "c0.2", "c0.3", "c0.3b", "complete"}));
    rt.Tick();
    EXPECT_EQ(log.size(), 6u);
}

// The first three callbacks are all due at time 0, in the same frame. The kill in the second must
// therefore stop the third although it is already due, and the completion callback must not run
// either.
TEST_F(SequenceFixture, KillInsideOwnCallbackStopsEverythingAfterIt) {
    auto seq = Sequence::Create();
    seq->AppendCallback(Note("a"));
    seq->AppendCallback([this, &seq] {
        log.push_back("b");
        seq->Kill();
    });
    seq->AppendCallback(Note("c"));
    seq->AppendInterval(0.1).AppendCallback(Note("d"));
    seq->OnComplete(Note("complete"));
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(seq->IsPlaying());
}

// Kill(true) finishes the sequence inside the call: the value jumps to 5 and the remaining
// callbacks run before another frame passes. The five extra frames check that they do not run
// again.
TEST_F(SequenceFixture, KillWithCompleteRunsTheRestAndCompletes) {
    float x = 0;
    auto seq = Sequence::Create();
    seq->Append(To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0));
    seq->AppendCallback(Note("end"));
    seq->OnComplete(Note("complete"));
    Frames(10);
    seq->Kill(true);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
    Frames(5);
    EXPECT_EQ(log.size(), 2u);
}

// The sequence is told to finish while it is running one of its own callbacks. The remaining
// second is skipped through within that one frame, and the completion callback still runs only
// once.
TEST_F(SequenceFixture, KillWithCompleteInsideCallbackIsSafe) {
    auto seq = Sequence::Create();
    seq->AppendCallback([&] { seq->Kill(true); });
    seq->AppendInterval(1).AppendCallback(Note("late"));
    seq->OnComplete(Note("complete"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "complete"}));
}

// The callback releases the test's only handle in the middle of playing. The next callback still
// runs, so a playing sequence does not depend on its creator holding on to it.
TEST_F(SequenceFixture, DroppingTheLastHandleInsideACallbackIsSafe) {
    auto seq = Sequence::Create();
    seq->AppendCallback([&] { seq.reset(); });
    seq->AppendCallback(Note("after"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// The exception ends only the callback that threw it: it is logged as one error, and the next
// callback runs in the same frame.
TEST_F(SequenceFixture, ThrowingCallbackIsLoggedAndTheSequenceGoesOn) {
    auto seq = Sequence::Create();
    seq->AppendCallback([] { throw std::runtime_error("bad"); });
    seq->AppendCallback(Note("next"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
    errors.clear();
}

struct LoopCase {
    int loops;
    int frames;
    int expectedCallbacks;
    bool playing;
};

class SequenceLoops : public SequenceFixture, public ::testing::WithParamInterface<LoopCase> {};

// One loop lasts 0.1 s, which is 6 frames, and its callback fires at the loop's end. Completion is
// reported once after the last loop, not once per loop, and not at all while the sequence still
// plays.
TEST_P(SequenceLoops, CallbackOncePerLoop) {
    const auto c = GetParam();
    int callbacks = 0, completes = 0;
    auto seq = Sequence::Create();
    seq->AppendInterval(0.1).AppendCallback([&] { ++callbacks; }).SetLoops(c.loops);
    seq->OnComplete([&] { ++completes; });
    Frames(c.frames);
    EXPECT_EQ(callbacks, c.expectedCallbacks);
    EXPECT_EQ(seq->IsPlaying(), c.playing);
    EXPECT_EQ(completes, c.playing ? 0 : 1);
}

// Frames 17 and 18 bracket the end of the third loop at 3 * 6 = 18. With -1 the sequence repeats
// without end, so 60 frames give 60 / 6 = 10 callbacks and it is still playing.
INSTANTIATE_TEST_SUITE_P(Loops, SequenceLoops,
                         ::testing::Values(LoopCase{1, 30, 1, false}, LoopCase{3, 17, 2, true},
                                           LoopCase{3, 18, 3, false}, LoopCase{3, 60, 3, false},
                                           LoopCase{-1, 60, 10, true}));

// The second loop goes back to the remembered start value 2. Had it read x again, it would have
// found 4 and had nowhere to move.
TEST_F(SequenceFixture, LoopRestartsTweenersFromTheirStartValue) {
    float x = 2;
    auto seq = Sequence::Create();
    seq->Append(To([&] { return x; }, [&](float v) { x = v; }, 4.0f, 0.5)).SetLoops(2);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 3.0f);
    Frames(15); // the first loop ends and the second starts at the same instant
    EXPECT_FLOAT_EQ(x, 2.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 3.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_FALSE(seq->IsPlaying());
}

// The tween would need 60 frames, and the owner dies after 10. From then on neither the setter nor
// the completion callback may run, since either could reach into the destroyed owner.
TEST_F(SequenceFixture, DeadOwnerStopsTheSequenceSilently) {
    float x = 0;
    int setterCalls = 0;
    auto owner = std::make_unique<Object>();
    auto seq = Sequence::Create();
    seq->SetOwner(*owner);
    seq->Append(To([&] { return x; }, [&](float v) { x = v, ++setterCalls; }, 1.0f, 1.0));
    seq->OnComplete(Note("complete"));
    Frames(10);
    const int before = setterCalls;
    owner.reset();
    Frames(100);
    EXPECT_EQ(setterCalls, before);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq->IsPlaying());
}

// 0.05 s is 3 frames, so inner is created during frame 3. Its callback is due at time 0 but runs
// in frame 4, because a sequence made while tweens are being advanced waits for the next frame.
TEST_F(SequenceFixture, SequenceCreatedInsideATweenCallbackStartsNextFrame) {
    std::uint64_t innerFrame = 0;
    auto outer = Sequence::Create();
    std::shared_ptr<Sequence> inner;
    outer->AppendInterval(0.05).AppendCallback([&] {
        inner = Sequence::Create();
        inner->AppendCallback([&] { innerFrame = rt.FrameCount(); });
    });
    Frames(5);
    EXPECT_EQ(innerFrame, 4u);
}

} // namespace
