/*
 * Turns an ad format into its record label or setting name, and a setting name back into a format.
 */
#include "services/Ads/AdFormat.h"

namespace Services::Ads {

std::string AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::Banner:
        return "BANNER";
    }
    return {};
}

std::string AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    }
    return {};
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    // Matches against AdFormatName, so case counts: "Banner" gives none. A new format must join
    // this list as well as both switches.
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        if (AdFormatName(format) == name) return format;
    return std::nullopt;
}

} // namespace Services::Ads
