#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Services::Ads {

enum class AdFormat { Interstitial, Rewarded, Banner };

// "INTER", "REWARDED", "BANNER": the format label an ad record carries.
std::string AdFormatLabel(AdFormat format);
// "interstitial", "rewarded", "banner" (settings, the harness).
std::string AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(std::string_view name);

} // namespace Services::Ads
