/*
 * Translates one advertising event into the analytics facade's types and sends it through the
 * current VxAnalyticsManager. An event that arrives while no manager is registered is dropped.
 * Parameter order is kept, and repeated names are not merged here.
 */
#include "framework/Analytics/AdsAnalyticsBridge.h"

#include "framework/Analytics/VxAnalyticsManager.h"

#include <sstream>
#include <type_traits>

namespace VxCore::Analytics {
namespace {

AnalyticsValue Convert(const Ostrel::Core::Ads::AdEventValue& value) {
    return std::visit(
        [](const auto& v) -> AnalyticsValue {
            // The branch is chosen at compile time for each alternative, so only double becomes
            // text. Ten significant digits keep 1234567.5 as "1234567.5", where the stream's
            // default of six would give "1.23457e+06".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
                std::ostringstream text;
                text.precision(10);
                text << v;
                return text.str();
            } else {
                return v;
            }
        },
        value);
}

} // namespace

void AdsAnalyticsBridge::CustomEvent(const std::string& eventName,
                                     const Ostrel::Core::Ads::AdEventParameters& parameters, int targets,
                                     bool trackDefaultParams) {
    auto* manager = VxAnalyticsManager::Instance();
    if (!manager) return;
    AnalyticsParameters converted =
        trackDefaultParams ? manager->GetDefaultParameters() : AnalyticsParameters{};
    for (const auto& [name, value] : parameters)
        converted.emplace_back(name, Convert(value));
    manager->SendEvent(eventName, converted, static_cast<VxAnalyticsManager::AnalyticsType>(targets),
                       trackDefaultParams);
}

} // namespace VxCore::Analytics
