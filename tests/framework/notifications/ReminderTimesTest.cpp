/*
 * Gives the reminder schedule a single moment and compares the five times it returns with an
 * expected first one plus zero to four whole days.
 */
#include "framework/AppData/LocalDateTime.h"
#include "framework/Notifications/NotificationsManager.h"

#include <gtest/gtest.h>

namespace {
using VxCore::LocalDateTime;
using VxCore::NotificationsManager;

struct Case {
    const char* now;
    const char* first;
};

class ReminderTimesTest : public testing::TestWithParam<Case> {};

// Five reminders a day apart at 12:05 from the first, never two on one day.
TEST_P(ReminderTimesTest, OnePerDayFromTheFirstAtFiveMinutesPastNoon) {
    const auto times = NotificationsManager::ReminderTimes(*LocalDateTime::Parse(GetParam().now));
    // Stops the test on a wrong count, because the loop below indexes five entries.
    ASSERT_EQ(times.size(), 5u);
    const auto first = *LocalDateTime::Parse(GetParam().first);
    for (int d = 0; d < 5; ++d)
        EXPECT_EQ(times[d], first + std::chrono::days(d)) << "reminder " << d;
}

// The limit is inclusive: at exactly 12:05:00 the first reminder is still the same day's, and one
// second later it moves to the next day.
INSTANTIATE_TEST_SUITE_P(Cases, ReminderTimesTest,
                         testing::Values(Case{"2026-03-10T10:00:00", "2026-03-10T12:05:00"},
                                         Case{"2026-03-10T12:05:00", "2026-03-10T12:05:00"},
                                         Case{"2026-03-10T12:05:01", "2026-03-11T12:05:00"},
                                         Case{"2026-03-10T13:00:00", "2026-03-11T12:05:00"},
                                         // Across a month's and a year's end.
                                         Case{"2026-12-31T23:59:59", "2027-01-01T12:05:00"}));

} // namespace
