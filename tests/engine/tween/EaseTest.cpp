/*
 * Checks eases and keyframe curves as plain functions from time to value, so no clock or runtime
 * is needed. One table demands exact values at both ends, another compares inner points with
 * values worked out by hand. The remaining tests sample the overshooting eases for their peak and
 * check how a curve behaves between and beyond its keys.
 */
#include "engine/Tween/Ease.h"
#include "engine/Tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine::Tween;

namespace {

struct NamedEase {
    std::string name;
    Ease ease;
};

class EaseEnds : public ::testing::TestWithParam<NamedEase> {};

// The comparison is exact, so an ease that merely comes close to 1 at the end through rounding
// fails here.
TEST_P(EaseEnds, MapsZeroToZeroAndOneToOne) {
    const auto& e = GetParam().ease;
    EXPECT_EQ(e.Evaluate(0), 0.0f);
    EXPECT_EQ(e.Evaluate(1), 1.0f);
}

// The lambda turns the names into test names, which must be unique and free of spaces and
// punctuation; hence OutBack3 for the second OutBack.
INSTANTIATE_TEST_SUITE_P(
    All, EaseEnds,
    ::testing::Values(NamedEase{"Linear", Ease::Linear()}, NamedEase{"InOutCubic", Ease::InOutCubic()},
                      NamedEase{"OutCubic", Ease::OutCubic()}, NamedEase{"InOutQuad", Ease::InOutQuad()},
                      NamedEase{"OutQuad", Ease::OutQuad()}, NamedEase{"OutBack", Ease::OutBack()},
                      NamedEase{"OutBack3", Ease::OutBack(3)},
                      NamedEase{"OutElastic", Ease::OutElastic(1.1f, 0.5f)},
                      NamedEase{"OutElasticLowAmplitude", Ease::OutElastic(0.5f, 0.3f)},
                      NamedEase{"Curve", Ease::Curve(AnimationCurve::EaseInOut(0, 0, 1, 1))}),
    [](const auto& info) { return info.param.name; });

struct MidCase {
    std::string name;
    Ease ease;
    float t;
    float expected;
};

class EaseMid : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseMid, KnownValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.ease.Evaluate(c.t), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(All, EaseMid,
                         ::testing::Values(MidCase{"LinearHalf", Ease::Linear(), 0.5f, 0.5f},
                                           MidCase{"InOutCubicQuarter", Ease::InOutCubic(), 0.25f, 0.0625f},
                                           MidCase{"InOutCubicHalf", Ease::InOutCubic(), 0.5f, 0.5f},
                                           MidCase{"OutCubicHalf", Ease::OutCubic(), 0.5f, 0.875f},
                                           MidCase{"InOutQuadQuarter", Ease::InOutQuad(), 0.25f, 0.125f},
                                           MidCase{"OutQuadHalf", Ease::OutQuad(), 0.5f, 0.75f},
                                           // u = t - 1: u^2 ((s + 1) u + s) + 1 with s = 1.70158
                                           MidCase{"OutBackHalf", Ease::OutBack(), 0.5f, 1.0876975f}),
                         [](const auto& info) { return info.param.name; });

// The maximum lies near t = 0.58. The curve is flat there, so steps of 0.0001 miss the true peak
// by far less than the tolerance.
TEST(Ease, OutBackOvershootPeaksAtTenPercent) {
    const auto e = Ease::OutBack();
    float peak = 0;
    for (int i = 0; i <= 10000; ++i)
        peak = std::max(peak, e.Evaluate(i / 10000.0f));
    EXPECT_NEAR(peak, 1.1001f, 2e-4f);
}

// A sampled peak can only be lower than the true one, so a lower bound is tested here instead of
// an exact height.
TEST(Ease, OutElasticOvershootsThenSettles) {
    const auto e = Ease::OutElastic(1.1f, 0.5f);
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, e.Evaluate(i / 1000.0f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_NEAR(e.Evaluate(0.99f), 1.0f, 0.01f);
}

TEST(AnimationCurve, HermiteSegmentsHonourValuesAndTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);

    // Flat ends: smoothstep 3s^2 - 2s^3.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);

    // The middle key is added after the key at time 1, so the curve has to put it in time order.
    // At 0.75 the value is halfway down from 1 to 0 between flat tangents, which gives 0.5.
    AnimationCurve bump({{0, 0, 0, 0}, {1, 0, 0, 0}});
    bump.AddKey({0.5f, 1, 0, 0});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 0.5f);
}

// Times before the first key give its value and times after the last key give that one's, with no
// extrapolation. A curve without keys evaluates to 0.
TEST(AnimationCurve, HoldsEndValuesOutsideItsKeys) {
    const AnimationCurve c({{0.2f, 3, 0, 0}, {0.8f, 5, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 3.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 5.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

} // namespace
