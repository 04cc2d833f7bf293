#include "framework/Ads/InterstitialPlacement.h"

namespace VxCore::Ads {

std::string PlacementName(InterstitialPlacement placement) {
    switch (placement) {
    case InterstitialPlacement::game_start:
        return "game_start";
    // The documented name carries a Cyrillic "е"; analytics and the remote ignore list
    // know the placement by exactly that name, so it stays.
    case InterstitialPlacement::game_end:
        return "game_\u0435nd";
    case InterstitialPlacement::home:
        return "home";
    }
    return std::to_string(static_cast<int>(placement));
}

std::string PlacementName(RewardedVideoPlacement placement) {
    switch (placement) {
    case RewardedVideoPlacement::more_live:
        return "more_live";
    case RewardedVideoPlacement::more_hint:
        return "more_hint";
    }
    return std::to_string(static_cast<int>(placement));
}

} // namespace VxCore::Ads
