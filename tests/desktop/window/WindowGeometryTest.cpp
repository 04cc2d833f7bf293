#include "engine/desktop/WindowGeometry.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using Desktop::WindowRect;

namespace {

constexpr Vector2 Phone{375, 812};

struct FitCase {
    const char* name;
    WindowRect workArea;
    int bordersWide, bordersHigh;
    WindowRect expected;
};

class FitToWorkAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToWorkAreaTest, LargestPhoneShapedWindowCentred) {
    const auto& c = GetParam();
    EXPECT_EQ(Desktop::FitToWorkArea(Phone, c.workArea, c.bordersWide, c.bordersHigh), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitToWorkAreaTest,
                         ::testing::Values(
                             // 1080p with a 40-pixel panel and a 30-pixel title bar: the height decides.
                             FitCase{"laptop", {0, 40, 1920, 1040}, 0, 30, {727, 70, 466, 1010}},
                             // A portrait screen wider than needed: still the height decides.
                             FitCase{"portrait", {0, 0, 1200, 1920}, 0, 0, {157, 0, 886, 1920}},
                             // A narrow strip: the width decides and the height follows.
                             FitCase{"narrow", {100, 0, 300, 1000}, 0, 0, {100, 175, 300, 649}},
                             // Smaller than the smallest usable window: the minimum, even if it spills.
                             FitCase{"tiny", {0, 0, 100, 100}, 0, 0, {-44, -153, 188, 407}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeepProportionsTest, WidthFollowsHeightUnlessTheWidthIsTooSmall) {
    EXPECT_EQ(Desktop::KeepProportions(Phone, {5, 6, 600, 650}), (WindowRect{5, 6, 300, 650}));
    EXPECT_EQ(Desktop::KeepProportions(Phone, {0, 0, 200, 1000}), (WindowRect{0, 0, 200, 433}));
    EXPECT_EQ(Desktop::KeepProportions(Phone, {0, 0, 10, 10}), (WindowRect{0, 0, 188, 407}));
}

TEST(MostlyVisibleTest, AQuarterOnTheWorkAreaIsEnough) {
    const WindowRect work{0, 0, 1000, 1000};
    EXPECT_TRUE(Desktop::MostlyVisible({100, 100, 400, 800}, work));
    EXPECT_TRUE(Desktop::MostlyVisible({800, 500, 400, 800}, work)); // 200 x 500 of 400 x 800 shows
    EXPECT_FALSE(Desktop::MostlyVisible({900, 900, 400, 800}, work));
    EXPECT_FALSE(Desktop::MostlyVisible({2000, 0, 400, 800}, work)); // a screen that has gone
}

TEST(WindowRectFileTest, DamagedOrMissingFilesGiveNothing) {
    const TempDir dir;
    const auto file = (dir / "window.json").string();
    EXPECT_FALSE(Desktop::LoadWindowRect(file));
    ASSERT_TRUE(Desktop::SaveWindowRect(file, {-20, 30, 300, 650}));
    EXPECT_EQ(Desktop::LoadWindowRect(file), (WindowRect{-20, 30, 300, 650}));
    for (const char* text : {"", "{", "{\"x\":1,\"y\":2,\"w\":0,\"h\":5}",
                             "{\"x\":1,\"y\":2,\"w\":\"3\",\"h\":5}", "[1,2,3,4]"}) {
        std::ofstream(file) << text;
        EXPECT_FALSE(Desktop::LoadWindowRect(file)) << text;
    }
}

} // namespace
