/*
 * Drains one back-end's pending rows from the outbox to an HTTP endpoint. The timer, a commit, a
 * pause, a lifted hold or a direct call leads to Send, which allows one request at a time and has
 * Post send the front batch. OnAnswer then marks the rows sent, splits the batch or arms the retry
 * timer; after the first two it goes back to Send. A batch stays at the front of the queue through
 * its retries, so a repeat carries the same id and rows.
 */
#include "services/Analytics/EventUploader.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/Core/Uuid.h"
#include "engine/Rx/ApplicationPause.h"
#include "services/Analytics/AnalyticsOutbox.h"
#include "services/Analytics/UploadRules.h"

#include <nlohmann/json.hpp>

namespace Services::Analytics {
namespace {

constexpr double RequestTimeoutSeconds = 15;

std::string Body(const std::string& batchId, const std::string& deviceId,
                 const std::vector<OutboxRow>& rows) {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        auto params = nlohmann::ordered_json::parse(row.params, nullptr, false);
        // Params that cannot be parsed go out as an empty object, so one bad row does not spoil
        // the whole batch.
        if (params.is_discarded()) params = nlohmann::ordered_json::object();
        events.push_back({{"event_id", row.eventId},
                          {"name", row.name},
                          {"params", std::move(params)},
                          {"utc", row.Utc()}});
    }
    // One line of plain JSON: a collector may append bodies to a JSON-lines file as they come.
    return nlohmann::ordered_json{
        {"batch_id", batchId}, {"device_id", deviceId}, {"events", std::move(events)}}
        .dump();
}

} // namespace

EventUploader::EventUploader(std::shared_ptr<AnalyticsOutbox> outbox, std::string backend,
                             std::string endpoint)
    : m_outbox(std::move(outbox)), m_backend(std::move(backend)), m_endpoint(std::move(endpoint)) {}

EventUploader::~EventUploader() { Stop(); }

void EventUploader::Start() {
    if (m_started || m_endpoint.empty()) return;
    m_started = true;
    m_committedHandler = m_outbox->RowsCommitted.Add([this] {
        // After a pause the next commit sends whatever is there; otherwise a commit must bring the
        // count up to a full batch.
        if (!m_sendAfterCommit && m_outbox->StoredPendingCount(m_backend) < UploadRules::BatchSize) return;
        m_sendAfterCommit = false;
        Send();
    });
    m_subscriptions += Engine::Timer::Every(UploadRules::IntervalSeconds, [this] { Send(); });
    // The events of the pause itself (the visit's time) reach the disk with the flush that follows
    // it; they go out as soon as that flush commits them.
    m_subscriptions += Engine::Rx::ApplicationPause().Subscribe([this](bool paused) {
        if (!paused) return;
        m_sendAfterCommit = true;
        Send();
    });
}

// Queued batches can be dropped: their rows are still pending in the outbox and are picked up
// after the next Start.
void EventUploader::Stop() {
    if (!m_started) return;
    m_started = false;
    m_outbox->RowsCommitted.Remove(m_committedHandler);
    m_subscriptions.Clear();
    m_retry.Dispose();
    m_waitingRetry = false;
    m_request.reset();
    m_batches.clear();
}

void EventUploader::SetHeld(bool held) {
    m_held = held;
    if (!held) Send();
}

void EventUploader::SendNow() {
    m_outbox->Flush();
    Send();
}

void EventUploader::Send() {
    if (!m_started || m_held || m_request || m_waitingRetry) return;
    // New rows are fetched once the queue is empty. The halves of a split batch are still pending
    // in the outbox, so fetching earlier would send them twice.
    if (m_batches.empty()) {
        auto rows = m_outbox->StoredPending(m_backend, UploadRules::BatchSize);
        if (rows.empty()) return;
        m_batches.push_back({Engine::NewUuid(), std::move(rows)});
    }
    Post();
}

void EventUploader::Post() {
    const auto& batch = m_batches.front();
    m_request = Engine::Http::Post(m_endpoint, Body(batch.id, m_outbox->DeviceId(), batch.rows),
                                   {{"Content-Type", "application/json"}}, RequestTimeoutSeconds);
    // The weak pointer to m_alive tells whether the uploader still exists when the answer comes;
    // if not, its members are left alone.
    m_request->OnComplete(
        [this, alive = std::weak_ptr<bool>(m_alive)](const Engine::Http::HttpResponse& response) {
            if (alive.lock()) OnAnswer(response);
        });
}

void EventUploader::OnAnswer(const Engine::Http::HttpResponse& response) {
    if (!m_request || m_batches.empty()) return;
    m_request.reset();
    // A cut or unreadable answer may come after the receiver stored the batch: send it again (it drops
    // repeats) rather than guess.
    const bool answered = response.result == Engine::Http::HttpResult::Success ||
                          response.result == Engine::Http::HttpResult::ProtocolError;
    switch (UploadRules::Decide(answered, response.status)) {
    case UploadOutcome::Delivered: {
        std::vector<std::int64_t> ids;
        for (const auto& row : m_batches.front().rows)
            ids.push_back(row.id);
        // Marked before Send runs again, or StoredPending would return the same rows.
        m_outbox->MarkSent(ids);
        Engine::Log::Info("Analytics batch " + m_batches.front().id + " delivered: " + response.body);
        m_batches.pop_front();
        m_failures = 0;
        Send();
        return;
    }
    case UploadOutcome::Split:
        Split();
        Send();
        return;
    case UploadOutcome::Retry: {
        // The count grows across batches as well as repeats; a delivery sets it back to 0.
        ++m_failures;
        const double wait = UploadRules::BackoffSeconds(m_failures);
        Engine::Log::Warning(
            "Analytics batch " + m_batches.front().id + " not delivered (" +
            (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
            "); again in " + std::to_string(static_cast<int>(wait)) + " s");
        m_waitingRetry = true;
        m_retry = Engine::Timer::After(wait, [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.lock()) return;
            m_waitingRetry = false;
            // If sending is held by now, the batch stays queued and SetHeld(false) posts it
            // through Send.
            if (!m_batches.empty() && !m_held) Post();
        });
        return;
    }
    }
}

void EventUploader::Split() {
    auto batch = std::move(m_batches.front());
    m_batches.pop_front();
    if (batch.rows.size() == 1) {
        Engine::Log::Warning("Analytics event " + batch.rows.front().name + " (" +
                             batch.rows.front().eventId + ") refused by the receiver; dropped");
        // Without this the row would stay pending and come back in a later batch.
        m_outbox->Remove({batch.rows.front().id});
        return;
    }
    // Five rows become two and three. Both halves get new ids because their contents differ from
    // the refused batch, and the first half is pushed last so that the older rows go first.
    const auto half = batch.rows.begin() + static_cast<std::ptrdiff_t>(batch.rows.size() / 2);
    m_batches.push_front({Engine::NewUuid(), {half, batch.rows.end()}});
    m_batches.push_front({Engine::NewUuid(), {batch.rows.begin(), half}});
}

} // namespace Services::Analytics
