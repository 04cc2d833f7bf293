#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
namespace httplib {
class Server;
}

namespace Tools {

// The analytics receiver behind POST /events: keeps every event of a batch once, by its event_id, in
// an SQLite file (table events: event_id, batch_id, device_id, name, params, utc, received), with
// the dashboard's tables kept up to date beside it.
class EventIngest {
public:
    static constexpr std::size_t MaxBodyBytes = 1 << 20;

    // One planned misbehaviour per coming post, for tests of the sender.
    enum class Fault {
        Unavailable,    // answer 503 and store nothing
        DropAfterStore, // store the batch, then cut the connection without an answer
    };

    // Opens or creates the file; throws std::runtime_error when it cannot.
    explicit EventIngest(const std::filesystem::path& file);
    ~EventIngest();
    EventIngest(const EventIngest&) = delete;
    EventIngest& operator=(const EventIngest&) = delete;

    // Stores a batch body; the number of events that were new, or none when it is not a batch.
    std::optional<int> Store(const std::string& body);
    std::size_t EventCount();
    std::size_t PostCount();
    const std::filesystem::path& File() const { return m_file; }

    void PlanFault(Fault fault);
    std::optional<Fault> NextFault();

private:
    bool PrepareDashboard();

    std::filesystem::path m_file;
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::deque<Fault> m_faults;
    std::size_t m_posts = 0;
};

// Serves POST /events from `ingest` on `server` (bodies over 1 MiB are refused with 413).
void AddEventRoute(httplib::Server& server, std::shared_ptr<EventIngest> ingest);

} // namespace Tools
