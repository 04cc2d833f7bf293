#pragma once
#include <string>

namespace VxCore::Ads {

// Where an interstitial may show; PlacementName gives what analytics receives.
enum class InterstitialPlacement { game_start = 0, game_end = 1, home = 2 };
// Where a rewarded video is offered.
enum class RewardedVideoPlacement { more_live = 0, more_hint = 1 };

std::string PlacementName(InterstitialPlacement placement);
std::string PlacementName(RewardedVideoPlacement placement);

} // namespace VxCore::Ads
