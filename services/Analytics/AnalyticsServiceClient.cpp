/*
 * Ties a back-end name to the shared outbox and turns client calls into row states. Held events go
 * in as pending, and releasing them flips them to sent; delivered events go in as sent from the
 * start, with no network call here.
 */
#include "services/Analytics/AnalyticsServiceClient.h"

#include "services/Analytics/AnalyticsOutbox.h"

namespace Services::Analytics {

AnalyticsServiceClient::AnalyticsServiceClient(std::shared_ptr<AnalyticsOutbox> outbox, std::string backend)
    : m_outbox(std::move(outbox)), m_backend(std::move(backend)) {}

void AnalyticsServiceClient::Hold(std::string name, std::string params) {
    m_outbox->Append(m_backend, std::move(name), std::move(params), OutboxState::Pending);
}

std::vector<OutboxRow> AnalyticsServiceClient::ReleaseHeld() { return m_outbox->ReleasePending(m_backend); }

void AnalyticsServiceClient::DropHeld() { m_outbox->RemovePending(m_backend); }

void AnalyticsServiceClient::Deliver(std::string name, std::string params) {
    m_outbox->Append(m_backend, std::move(name), std::move(params), OutboxState::Sent);
}

} // namespace Services::Analytics
