#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VxCore::Analytics {

using AnalyticsValue = std::variant<int, bool, std::string>;
// Event parameters in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace VxCore::Analytics
