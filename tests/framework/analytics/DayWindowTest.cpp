/*
 * Walks hour values through DayForHours: 0 up to below 24 gives day 1, while the later windows
 * exclude both edges, so 48 and 72 give -1 but 48.01 gives 3.
 */
#include "framework/Analytics/VxAnalyticsManager.h"

#include <gtest/gtest.h>

using VxCore::Analytics::VxAnalyticsManager;

TEST(DayWindowTest, HoursSinceInstallToDayWindow) {
    const struct {
        double hours;
        int day;
    } cases[] = {
        {-0.01, -1}, // the clock went back: no window
        {0, 1},      {23.99, 1}, {24, -1},   {48, -1},    {48.01, 3}, {50, 3},    {71.99, 3},
        {72, -1},    {144, -1},  {144.5, 7}, {167.99, 7}, {168, -1},  {1000, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxAnalyticsManager::DayForHours(c.hours), c.day) << c.hours << " h";
}
