#pragma once
#include <string>

namespace Services::Ads {

// What the mediation service tells about one advert.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    double Revenue = 0; // US dollars
    std::string RevenuePrecision;
    std::string WaterfallInfo;
};

// A failed load or display: the code's name ("NoFill", "NoNetwork", "AdDisplayFailed"), and its
// number.
struct ErrorInfo {
    std::string CodeName;
    int Code = 0;
};

} // namespace Services::Ads
