#pragma once
#include "engine/Io/Http.h"
#include "engine/Rx/CompositeDisposable.h"
#include "services/Analytics/OutboxRow.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Services::Analytics {

class AnalyticsOutbox;

// Posts one back-end's stored pending rows to its endpoint in batches
// {"batch_id", "device_id", "events": [{"event_id", "name", "params", "utc"}]}: when 50 are waiting,
// every 30 s, on pause and when asked. One request at a time; a failed batch is sent again, with the
// same batch id, after a back-off of 2 to 64 s; a refused batch is halved until the bad event is
// found and dropped. Rows are marked sent only after the receiver took them, and only rows already
// on disk leave, so a crash at any point sends an event again at worst (the receiver drops repeats).
class EventUploader {
public:
    EventUploader(std::shared_ptr<AnalyticsOutbox> outbox, std::string backend, std::string endpoint);
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // Starts the timer and the triggers of the current runtime.
    void Start();
    void Stop();
    // While held (no consent yet) nothing is sent.
    void SetHeld(bool held);
    // Writes what is waiting to disk, then sends.
    void SendNow();

    bool InFlight() const { return m_request != nullptr; }
    int Failures() const { return m_failures; }
    const std::string& Endpoint() const { return m_endpoint; }

private:
    struct Batch {
        std::string id;
        std::vector<OutboxRow> rows;
    };
    void Send();
    void Post();
    void OnAnswer(const Engine::Http::HttpResponse& response);
    void Split();

    std::shared_ptr<AnalyticsOutbox> m_outbox;
    std::string m_backend;
    std::string m_endpoint;
    bool m_held = false;
    bool m_started = false;
    bool m_waitingRetry = false;
    bool m_sendAfterCommit = false;
    int m_failures = 0;
    std::deque<Batch> m_batches; // the front one is being sent
    Engine::Http::RequestPtr m_request;
    Engine::Rx::CompositeDisposable m_subscriptions;
    Engine::Rx::Disposable m_retry;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::uint64_t m_committedHandler = 0;
};

} // namespace Services::Analytics
