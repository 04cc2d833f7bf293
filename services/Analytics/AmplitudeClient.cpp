/*
 * Passes analytics events to the shared outbox and runs the uploader that delivers them. Events
 * can be logged before Init, which creates the uploader. The held flag is kept here as well, so it
 * carries over to each new uploader.
 */
#include "services/Analytics/AmplitudeClient.h"

#include "services/Analytics/AnalyticsOutbox.h"
#include "services/Analytics/EventUploader.h"

namespace Services::Analytics {

AmplitudeClient::AmplitudeClient(std::shared_ptr<AnalyticsOutbox> outbox)
    : AnalyticsServiceClient(std::move(outbox), "inhouse") {
    // The run's timers and streams end with the store; so does uploading.
    m_closedHandler = Outbox().Closed.Add([this] {
        if (m_uploader) m_uploader->Stop();
    });
}

// The outbox is shared and may outlive this client, so the handler that captures this must go.
AmplitudeClient::~AmplitudeClient() { Outbox().Closed.Remove(m_closedHandler); }

void AmplitudeClient::Init(const std::string& serverUrl, const std::string& apiKey) {
    m_apiKey = apiKey;
    if (m_uploader) m_uploader->Stop();
    m_uploader = std::make_unique<EventUploader>(SharedOutbox(), Backend(), serverUrl);
    // Set before Start, so a hold requested before Init applies from the beginning.
    m_uploader->SetHeld(m_held);
    m_uploader->Start();
}

void AmplitudeClient::LogEvent(std::string name, std::string params) {
    // Empty parameters become an empty JSON object.
    Hold(std::move(name), params.empty() ? std::string("{}") : std::move(params));
}

void AmplitudeClient::SetUploadsHeld(bool held) {
    m_held = held;
    if (m_uploader) m_uploader->SetHeld(held);
}

std::vector<OutboxRow> AmplitudeClient::ReleaseHeld() { return {}; }

} // namespace Services::Analytics
