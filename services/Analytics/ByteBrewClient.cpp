#include "services/Analytics/ByteBrewClient.h"

#include <nlohmann/json.hpp>

namespace Services::Analytics {

ByteBrewClient::ByteBrewClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "bytebrew") {}

void ByteBrewClient::NewCustomEvent(std::string name, const nlohmann::ordered_json& textParams) {
    Deliver(std::move(name), textParams.is_object() ? textParams : nlohmann::ordered_json::object());
}

} // namespace Services::Analytics
