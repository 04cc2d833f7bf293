#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>

namespace Ostrel::Ads::Applovin::Models {

// The revenue gathered since the last batch was sent. The sum is kept in exact units of 0.00001
// USD (revenues are rounded to 5 places), never as binary floating point.
struct RoasCacheStorage {
    static constexpr std::int64_t UnitsPerDollar = 100000;

    int EventsCount = 0;
    std::int64_t RevenueUnits = 0;

    double RevenueValue() const { return static_cast<double>(RevenueUnits) / UnitsPerDollar; }
};

void to_json(nlohmann::ordered_json& json, const RoasCacheStorage& storage);
void from_json(const nlohmann::ordered_json& json, RoasCacheStorage& storage);

} // namespace Ostrel::Ads::Applovin::Models
