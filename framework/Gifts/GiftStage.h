#pragma once

namespace VxCore::Gifts {

// One milestone of the gift configuration, or a milestone repeating every LevelsPeriod levels.
struct GiftStage {
    int LevelsCount = 0;  // "l": the total level counter value at which the gift is first due
    int LevelsPeriod = 0; // "p": repeat period; 0 or less means once
    int AwardType = 0;    // "t"
    int AwardCount = 0;   // "c": hints granted

    bool operator==(const GiftStage&) const = default;
};

} // namespace VxCore::Gifts
