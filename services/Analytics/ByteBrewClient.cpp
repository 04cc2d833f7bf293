/*
 * Writes custom events to the shared outbox as already sent rows, with an empty JSON object
 * standing for missing parameters.
 */
#include "services/Analytics/ByteBrewClient.h"

namespace Services::Analytics {

ByteBrewClient::ByteBrewClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "bytebrew") {}

void ByteBrewClient::NewCustomEvent(std::string name, std::string textParams) {
    Deliver(std::move(name), textParams.empty() ? std::string("{}") : std::move(textParams));
}

} // namespace Services::Analytics
