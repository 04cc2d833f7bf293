#include "core/Ads/Applovin/Models/RoasCacheStorage.h"

#include <cmath>

namespace Ostrel::Ads::Applovin::Models {

void to_json(nlohmann::ordered_json& json, const RoasCacheStorage& storage) {
    json = {{"EventsCount", storage.EventsCount}, {"RevenueValue", storage.RevenueValue()}};
}

// A damaged or hostile value (negative, not a number) reads as an empty cache rather than a
// revenue that was never earned.
void from_json(const nlohmann::ordered_json& json, RoasCacheStorage& storage) {
    storage = {};
    const int count = json.value("EventsCount", 0);
    const double revenue = json.value("RevenueValue", 0.0);
    if (count < 0 || !std::isfinite(revenue) || revenue < 0) return;
    storage.EventsCount = count;
    storage.RevenueUnits = std::llround(revenue * RoasCacheStorage::UnitsPerDollar);
}

} // namespace Ostrel::Ads::Applovin::Models
