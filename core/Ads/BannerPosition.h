#pragma once

namespace Ostrel::Core::Ads {

// Where the banner strip is created; there is no value 0.
enum class BannerPosition { Top = 1, Bottom = 2 };

} // namespace Ostrel::Core::Ads
