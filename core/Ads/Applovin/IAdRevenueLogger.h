#pragma once
#include <map>
#include <string>

namespace Ostrel::Ads::Applovin {

// Receives every paid impression (the attribution service).
class IAdRevenueLogger {
public:
    virtual ~IAdRevenueLogger() = default;
    virtual void LogAdRevenue(const std::string& monetizationNetworkName, double revenue,
                              const std::string& currency,
                              const std::map<std::string, std::string>& additionalParams) = 0;
};

} // namespace Ostrel::Ads::Applovin
