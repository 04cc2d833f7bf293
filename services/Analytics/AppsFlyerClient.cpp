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

void AppsFlyerClient::SendEvent(std::string name, const nlohmann::ordered_json& textParams) {
    Deliver(std::move(name), textParams.is_object() ? textParams : nlohmann::ordered_json::object());
}

std::string AppsFlyerClient::GetAppsFlyerId() const { return "af-" + Outbox().DeviceId(); }

void AppsFlyerClient::LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                                   const nlohmann::ordered_json& textParams) {
    nlohmann::ordered_json params = {{"network", network}, {"revenue", revenue}, {"currency", currency}};
    if (textParams.is_object())
        for (const auto& [key, value] : textParams.items())
            params[key] = value;
    Deliver("ad_revenue", params);
}

} // namespace Services::Analytics
