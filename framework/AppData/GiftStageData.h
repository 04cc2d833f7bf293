#pragma once
#include <string>
#include <string_view>

namespace VxCore {

// The gift bar in progress: from StartLevel to FinishLevel of the total level counter. A record of
// the player data (AppData reads and writes it); the gift manager computes it.
struct GiftStageData {
    int StartLevel = 0;
    int FinishLevel = 0;
    int AwardType = 0;
    int AwardCount = 0;
    bool Hidden = false;

    // An empty or short text, or one whose parts are not integers, gives all zeros.
    static GiftStageData Parse(std::string_view text);
    // "{StartLevel};{FinishLevel};{AwardType};{AwardCount};{Hidden as 1 or 0}"
    std::string ToString() const;
    bool IsEmpty() const { return StartLevel == FinishLevel; }

    bool operator==(const GiftStageData&) const = default;
};

} // namespace VxCore
