#include "services/Analytics/FacebookClient.h"

#include <nlohmann/json.hpp>

namespace Services::Analytics {

FacebookClient::FacebookClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "facebook") {}

void FacebookClient::Init(std::function<void()> onInitialized) {
    m_initialized = !m_failInit;
    if (onInitialized) onInitialized();
}

void FacebookClient::LogAppEvent(std::string name, double valueToSum, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json sent = params.is_object() ? params : nlohmann::ordered_json::object();
    if (valueToSum != 0) sent["_valueToSum"] = valueToSum;
    Deliver(std::move(name), sent);
}

} // namespace Services::Analytics
