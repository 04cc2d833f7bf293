#pragma once
#include "core/Ads/Applovin/ApplovinAdConfig.h"
#include "core/Ads/Applovin/Models/RoasCacheModel.h"
#include "core/Ads/IAdsAnalytics.h"
#include "engine/DI/IInjectable.h"

#include <string>

namespace Ostrel::Ads::Applovin {

// Gathers paid-impression revenue and sends it in batches ("ad_impression_roas_value"). Every change
// of the cache is committed with the preference store at once, so a crash neither loses a revenue
// nor sends one twice.
class RoasValueSender : public Engine::DI::IInjectable {
public:
    RoasValueSender() = default;
    RoasValueSender(Core::Ads::AbstractAdConfig& config, Models::RoasCacheModel& cache,
                    Core::Ads::IAdsAnalytics* analytics, std::string appsflyerId);

    // Container: AbstractAdConfig, RoasCacheModel, IAdsAnalytics (optional), "appsflyer_id" (optional).
    void Inject(Engine::DI::Injector& injector) override;

    const ApplovinAdConfig& Config() const;
    // Adds one impression's revenue (rounded to 5 places); sends once the batch is full. NaN,
    // infinite and negative values are refused.
    bool AddEvent(double revenue);
    void Send();

private:
    void Commit();

    Core::Ads::AbstractAdConfig* m_config = nullptr;
    Models::RoasCacheModel* m_cache = nullptr;
    Core::Ads::IAdsAnalytics* m_analytics = nullptr;
    std::string m_appsflyerId;
};

} // namespace Ostrel::Ads::Applovin
