/*
 * Records app events in the shared outbox as already sent rows and keeps the service's switches in
 * memory.
 */
#include "services/Analytics/FacebookClient.h"

#include <nlohmann/json.hpp>

namespace Services::Analytics {

FacebookClient::FacebookClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "facebook") {}

void FacebookClient::Init(std::function<void()> onInitialized) {
    m_initialized = !m_failInit;
    if (onInitialized) onInitialized();
}

void FacebookClient::LogAppEvent(std::string name, double valueToSum, std::string params) {
    if (valueToSum == 0) {
        Deliver(std::move(name), params.empty() ? std::string("{}") : std::move(params));
        return;
    }
    auto sent = nlohmann::ordered_json::parse(params, nullptr, false);
    // Text that is not a JSON object is replaced by an empty one, so the value is still recorded:
    // 2.5 with unreadable parameters becomes {"_valueToSum":2.5}.
    if (!sent.is_object()) sent = nlohmann::ordered_json::object();
    sent["_valueToSum"] = valueToSum;
    Deliver(std::move(name), sent.dump());
}

} // namespace Services::Analytics
