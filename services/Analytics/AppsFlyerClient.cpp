/*
 * Records attribution events and ad revenue in the shared outbox as already sent rows; the setup
 * calls just store their values.
 */
#include "services/Analytics/AppsFlyerClient.h"

#include "services/Analytics/AnalyticsOutbox.h"

#include <nlohmann/json.hpp>

namespace Services::Analytics {

AppsFlyerClient::AppsFlyerClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "appsflyer") {}

void AppsFlyerClient::InitSdk(std::string devKey, std::string appId) {
    m_devKey = std::move(devKey);
    m_appId = std::move(appId);
}

void AppsFlyerClient::SendEvent(std::string name, std::string textParams) {
    Deliver(std::move(name), textParams.empty() ? std::string("{}") : std::move(textParams));
}

std::string AppsFlyerClient::GetAppsFlyerId() const { return "af-" + Outbox().DeviceId(); }

void AppsFlyerClient::LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                                   std::string textParams) {
    nlohmann::ordered_json params = {{"network", network}, {"revenue", revenue}, {"currency", currency}};
    // With exceptions off, bad text gives a discarded value, which is not an object, so the extras
    // are left out. Extras are merged last: one named "revenue" replaces the revenue argument.
    const auto extra = nlohmann::ordered_json::parse(textParams, nullptr, false);
    if (extra.is_object())
        for (const auto& [key, value] : extra.items())
            params[key] = value;
    Deliver("ad_revenue", params.dump());
}

} // namespace Services::Analytics
