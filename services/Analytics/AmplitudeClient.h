#pragma once
#include "services/Analytics/AnalyticsServiceClient.h"

#include <map>
#include <memory>
#include <string>

namespace Services::Analytics {

class EventUploader;

// Stand-in for the in-house analytics client: events with their parameters as given, tracking
// options, and an uploader that posts the events to the server URL given at Init.
class AmplitudeClient final : public AnalyticsServiceClient {
public:
    explicit AmplitudeClient(std::shared_ptr<AnalyticsOutbox> outbox);
    ~AmplitudeClient() override;

    void SetLogging(bool enabled) { m_logging = enabled; }
    void SetTrackingOptions(std::map<std::string, bool> options) { m_trackingOptions = std::move(options); }
    const std::map<std::string, bool>& TrackingOptions() const { return m_trackingOptions; }
    void TrackSessionEvents(bool enabled) { m_trackSessions = enabled; }
    bool TracksSessionEvents() const { return m_trackSessions; }

    // Starts uploading to serverUrl (empty: events stay on the device).
    void Init(const std::string& serverUrl, const std::string& apiKey);
    // The event waits on the device until the uploader has delivered it.
    void LogEvent(std::string name, std::string params);
    // While held, nothing is uploaded (consent is not given yet).
    void SetUploadsHeld(bool held);
    // Held events are the ones still to upload: they stay pending for the uploader.
    std::vector<OutboxRow> ReleaseHeld() override;

    EventUploader* Uploader() const { return m_uploader.get(); }

private:
    bool m_logging = false;
    bool m_trackSessions = false;
    bool m_held = false;
    std::string m_apiKey;
    std::map<std::string, bool> m_trackingOptions;
    std::unique_ptr<EventUploader> m_uploader;
    std::uint64_t m_closedHandler = 0;
};

} // namespace Services::Analytics
