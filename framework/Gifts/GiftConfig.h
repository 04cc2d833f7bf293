#pragma once
#include "framework/Gifts/GiftStage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VxCore::Gifts {

// The remote gift configuration: {"stages": [{"l": 4, "p": 10, "t": 0, "c": 2}, ...]}.
struct GiftConfig {
    std::vector<GiftStage> Stages;

    // None, with the reason in `error`, for a text that is not JSON, not a configuration, or whose
    // stages have negative milestones or award counts. Missing members read as 0.
    static std::optional<GiftConfig> Parse(std::string_view json, std::string& error);
};

} // namespace VxCore::Gifts
