/*
 * Checks the two rules behind uploading by table: which outcome an HTTP answer leads to, and how
 * many seconds to wait after a number of failures.
 */
#include "services/Analytics/UploadRules.h"

#include <gtest/gtest.h>

using Services::Analytics::UploadOutcome;
using Services::Analytics::UploadRules;

TEST(UploadRulesTest, AnswerToOutcome) {
    // Of the 4xx codes listed, only 400 and 413 split the batch; 404 and 429 keep it whole for a
    // retry.
    const struct {
        bool answered;
        long status;
        UploadOutcome outcome;
    } cases[] = {
        {false, 0, UploadOutcome::Retry}, // refused, cut, timed out
        {true, 200, UploadOutcome::Delivered}, {true, 204, UploadOutcome::Delivered},
        {true, 400, UploadOutcome::Split},     {true, 413, UploadOutcome::Split},
        {true, 404, UploadOutcome::Retry},     {true, 429, UploadOutcome::Retry},
        {true, 500, UploadOutcome::Retry},     {true, 503, UploadOutcome::Retry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UploadRules::Decide(c.answered, c.status), c.outcome) << c.status;
}

TEST(UploadRulesTest, BackoffDoublesFromTwoToSixtyFourSeconds) {
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(UploadRules::BackoffSeconds(failures), expected[failures - 1]) << failures;
    // A count far beyond the cap must still give 64; doubling in an integer would have overflowed
    // long before.
    EXPECT_EQ(UploadRules::BackoffSeconds(1000), 64);
}
