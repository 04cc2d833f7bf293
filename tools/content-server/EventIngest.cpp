/*
 * Takes posted batches of analytics events into an SQLite file and answers the sender. The route
 * handler draws the next planned fault, passes the body to Store, and turns its three outcomes
 * into answers: a count of new events, none for a body that is not a batch, or an exception for a
 * failed store. One connection serves all requests, and one mutex guards it together with the
 * fault queue and the post counter. The constructor has the dashboard tables in place before a
 * batch can be stored.
 */
#include "tools/content-server/EventIngest.h"

#include "tools/content-server/DashboardSchema.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <stdexcept>

namespace Tools {
namespace {

// Finalizes the statement on every way out of a scope, a throw included. A statement that was
// never prepared stays null, which sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// SQLITE_TRANSIENT makes SQLite copy the text. Store binds temporaries that are gone before the
// statement is stepped, so a borrowed pointer would dangle.
void Bind(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A JSON string gives its bare content and another value its JSON text, so an id sent as 42 or
// "42" is stored the same.
std::string Text(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

EventIngest::EventIngest(const std::filesystem::path& file) : m_file(file) {
    // The steps run in this order and stop at the first failure, since the dashboard tables are
    // filled from the events table.
    if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK ||
        sqlite3_exec(m_db,
                     "PRAGMA journal_mode=WAL;"
                     "CREATE TABLE IF NOT EXISTS events(event_id TEXT PRIMARY KEY NOT NULL, batch_id TEXT, "
                     "device_id TEXT, name TEXT NOT NULL, params TEXT, utc TEXT, "
                     "received TEXT DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')));",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        !PrepareDashboard()) {
        // sqlite3_open can fail and still hand back a handle, so it is closed here: the destructor
        // does not run when a constructor throws. The message is copied first because closing
        // frees it.
        const std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("events store " + file.string() + ": " + error);
    }
}

// The dashboard's tables, filled from the events already there when the store predates them.
bool EventIngest::PrepareDashboard() {
    // Runs at every open, so the schema has to accept tables that already exist.
    if (sqlite3_exec(m_db, DashboardSchemaSql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool filled = false;
    {
        Statement version;
        // Any row in dashboard_meta counts as filled. The enclosing block finalizes this query
        // before the rebuild's transaction begins.
        sqlite3_prepare_v2(m_db, "SELECT COUNT(*) FROM dashboard_meta", -1, &version.s, nullptr);
        filled = sqlite3_step(version.s) == SQLITE_ROW && sqlite3_column_int(version.s, 0) > 0;
    }
    if (filled) return true;
    // The rebuild is one transaction: if it fails part-way, the rollback leaves no half-filled
    // tables behind.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (sqlite3_exec(m_db, DashboardRebuildSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

EventIngest::~EventIngest() { sqlite3_close(m_db); }

std::optional<int> EventIngest::Store(const std::string& body) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so is refused by the next check.
    const auto batch = nlohmann::json::parse(body, nullptr, false);
    if (!batch.is_object() || !batch.contains("events") || !batch["events"].is_array()) return std::nullopt;
    // Every event is checked before the first insert, so one bad event among three refuses all
    // three. An empty events array is still a batch and stores 0.
    for (const auto& event : batch["events"])
        if (!event.is_object() || !event.contains("event_id") || !event["event_id"].is_string() ||
            event["event_id"].get<std::string>().empty() || !event.contains("name") ||
            !event["name"].is_string())
            return std::nullopt;
    const std::string batchId = batch.contains("batch_id") ? Text(batch["batch_id"]) : "";
    const std::string deviceId = batch.contains("device_id") ? Text(batch["device_id"]) : "";

    // Held until the commit: the connection has one transaction at a time, and another thread's
    // inserts would otherwise end up inside this one.
    std::lock_guard lock(m_mutex);
    Statement insert;
    // OR IGNORE skips an event_id that is already stored, so a batch can be sent again without
    // doubling its events.
    sqlite3_prepare_v2(m_db,
                       "INSERT OR IGNORE INTO events(event_id, batch_id, device_id, name, params, utc) "
                       "VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                       -1, &insert.s, nullptr);
    sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int fresh = 0;
    for (const auto& event : batch["events"]) {
        Bind(insert.s, 1, event["event_id"].get<std::string>());
        Bind(insert.s, 2, batchId);
        Bind(insert.s, 3, deviceId);
        Bind(insert.s, 4, event["name"].get<std::string>());
        Bind(insert.s, 5, event.contains("params") ? event["params"].dump() : "{}");
        Bind(insert.s, 6, event.contains("utc") ? Text(event["utc"]) : "");
        if (sqlite3_step(insert.s) != SQLITE_DONE) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw std::runtime_error(std::string("events store: ") + sqlite3_errmsg(m_db));
        }
        // 1 for an inserted row and 0 for an ignored one; rows changed by triggers are not
        // counted. A batch of 5 with 2 already stored returns 3.
        fresh += sqlite3_changes(m_db);
        // A stepped statement must be reset before it can be bound again for the next event.
        sqlite3_reset(insert.s);
    }
    // A failed commit can leave the transaction open, which would make the next BEGIN fail, hence
    // the rollback.
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw std::runtime_error(std::string("events store: ") + sqlite3_errmsg(m_db));
    }
    return fresh;
}

std::size_t EventIngest::EventCount() {
    std::lock_guard lock(m_mutex);
    Statement count;
    sqlite3_prepare_v2(m_db, "SELECT COUNT(*) FROM events", -1, &count.s, nullptr);
    return sqlite3_step(count.s) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int64(count.s, 0))
                                               : 0;
}

std::size_t EventIngest::PostCount() {
    std::lock_guard lock(m_mutex);
    return m_posts;
}

void EventIngest::PlanFault(Fault fault) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

// Counts the post whether or not a fault is waiting, and uses faults up in the order they were
// planned. Call it once a request.
std::optional<EventIngest::Fault> EventIngest::NextFault() {
    std::lock_guard lock(m_mutex);
    ++m_posts;
    if (m_faults.empty()) return std::nullopt;
    const auto fault = m_faults.front();
    m_faults.pop_front();
    return fault;
}

void AddEventRoute(httplib::Server& server, std::shared_ptr<EventIngest> ingest) {
    // This limit holds for the whole server, not just for this route.
    server.set_payload_max_length(EventIngest::MaxBodyBytes);
    // The path is a regular expression, so extra leading slashes match too. The handler holds its
    // own shared_ptr, which keeps the store alive as long as the route.
    server.Post("/+events", [ingest](const httplib::Request& req, httplib::Response& res) {
        const auto fault = ingest->NextFault();
        if (fault == EventIngest::Fault::Unavailable) {
            res.status = 503;
            return;
        }
        if (req.body.size() > EventIngest::MaxBodyBytes) {
            res.status = 413;
            return;
        }
        std::optional<int> fresh;
        try {
            fresh = ingest->Store(req.body);
        } catch (const std::exception& e) {
            res.status = 500;
            res.set_content(e.what(), "text/plain");
            return;
        }
        if (!fresh) {
            res.status = 400;
            res.set_content("{\"error\": \"not a batch of events\"}", "application/json");
            return;
        }
        // The events are committed by now, so sending the same batch again finds its event_ids
        // present and reports 0 new.
        if (fault == EventIngest::Fault::DropAfterStore) {
            // Announce a body and never send it: the sender sees a cut connection.
            res.set_content_provider(64, "application/json",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content("{\"new\": " + std::to_string(*fresh) + "}", "application/json");
    });
}

} // namespace Tools
