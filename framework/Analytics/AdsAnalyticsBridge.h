#pragma once
#include "core/Ads/IAdsAnalytics.h"

namespace VxCore::Analytics {

// Sends the advertising modules' events through the game's analytics facade (VxAnalyticsManager),
// with the game's default parameters first when the event asks for them. The facade's values have
// no fractional type: amounts travel as decimal text.
class AdsAnalyticsBridge final : public Ostrel::Core::Ads::IAdsAnalytics {
public:
    void CustomEvent(const std::string& eventName, const Ostrel::Core::Ads::AdEventParameters& parameters,
                     int targets, bool trackDefaultParams) override;
};

} // namespace VxCore::Analytics
