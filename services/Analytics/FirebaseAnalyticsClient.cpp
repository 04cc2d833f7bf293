/*
 * Passes events to the base class's Deliver under the back-end name "firebase", while readiness
 * and user properties stay in members here.
 */
#include "services/Analytics/FirebaseAnalyticsClient.h"

namespace Services::Analytics {

FirebaseAnalyticsClient::FirebaseAnalyticsClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "firebase") {}

void FirebaseAnalyticsClient::SetReady(bool ready) {
    // A repeated value raises no signal. On a change m_ready is written first, so listeners read
    // the new state.
    if (m_ready == ready) return;
    m_ready = ready;
    ReadyChanged();
}

void FirebaseAnalyticsClient::LogEvent(std::string name, std::string params) {
    Deliver(std::move(name), std::move(params));
}

void FirebaseAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    m_userProperties[name] = value;
}

std::string FirebaseAnalyticsClient::UserProperty(const std::string& name) const {
    const auto it = m_userProperties.find(name);
    return it == m_userProperties.end() ? std::string() : it->second;
}

} // namespace Services::Analytics
