#pragma once
#include <nlohmann/json.hpp>

namespace Services::Ads {
class MediationService;
}

namespace App {

// The dump's "ads" member: {"overlay": null|"interstitial"|"rewarded", "countdown": S, "banner": bool,
// "ready": {"interstitial": bool, "rewarded": bool, "banner": bool}}; null without advertising.
nlohmann::ordered_json AdsJson(const Services::Ads::MediationService* mediation);

} // namespace App
