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

    // None, with the reason in `error`, for a text that is not JSON or not a configuration. A stage
    // that is not an object of integers, or has a negative milestone or award count, is left out
    // on its own; what is wrong with each one left out goes to `refused`, naming the stage by its
    // position from 0. Missing members read as 0.
    static std::optional<GiftConfig> Parse(std::string_view json, std::string& error,
                                           std::vector<std::string>* refused = nullptr);
};

} // namespace VxCore::Gifts
