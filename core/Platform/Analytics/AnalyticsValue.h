#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrel::Core::Platform::Analytics {

// A money amount sent as a decimal number (revenue, prices).
struct Decimal {
    double value = 0;
};

// A parameter value of any type a sender may use; monostate is a missing (null) value.
using AnalyticsValue = std::variant<std::monostate, std::int32_t, std::int64_t, std::uint32_t, bool, float,
                                    double, Decimal, std::string>;
// Parameters in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value's own text: digits, a point as decimal separator, "True" / "False", "NULL".
std::string ValueText(const AnalyticsValue& value);
// The same text appended to `out` (no temporary).
void AppendValueText(std::string& out, const AnalyticsValue& value);

} // namespace Ostrel::Core::Platform::Analytics
