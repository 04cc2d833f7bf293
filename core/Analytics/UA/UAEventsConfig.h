/*
 * Supplies the default thresholds at which UAEventsController sends its once-only milestone
 * events.
 */
#pragma once
#include <vector>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Configs {

// The user-acquisition milestones; each list ascending.
struct UAEventsConfig {
    // Ascending order matters because the controller remembers only the highest value reached:
    // with 10 before 5, a count of 10 would set the mark to 10 and skip 5.
    std::vector<int> ad_impression_rewarded_values{5, 10};
    std::vector<int> endLevelSetsFor_level_n_finished{10, 14, 20, 30, 60};
    std::vector<int> endLevelSetsFor_level_completed_n_d7{20, 30, 60};

    const std::vector<int>& AdImpressionRewardedValues() const { return ad_impression_rewarded_values; }
    const std::vector<int>& EndLevelSetsFor_level_n_finished() const {
        return endLevelSetsFor_level_n_finished;
    }
    const std::vector<int>& EndLevelSetsFor_level_completed_n_d7() const {
        return endLevelSetsFor_level_completed_n_d7;
    }
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Configs
