/*
 * Keeps a bounded list of analytics events in memory and mirrors it to two SQLite tables. Calls
 * that add, mark or remove rows change memory and note what the disk still lacks; in a flush,
 * Write puts those differences into the store's database and Committed forgets them. Rows stay
 * sorted by id and the unwritten ones form the tail, which the id search and the insert loop both
 * rely on. Write clears none of its notes, so a failed transaction can be tried again in full.
 * Nothing reaches the disk before Attach, which replaces whatever memory held.
 */
#include "services/Analytics/AnalyticsOutbox.h"

#include "engine/Core/Log.h"
#include "engine/Core/Uuid.h"
#include "engine/Core/WallClock.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

namespace Services::Analytics {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

[[noreturn]] void Fail(sqlite3& db, const std::string& what) {
    throw Engine::PrefsError("analytics outbox: " + what + ": " + sqlite3_errmsg(&db));
}

Statement Prepare(sqlite3& db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(&db, sql, -1, &raw, nullptr) != SQLITE_OK) Fail(db, "cannot prepare");
    return Statement(raw);
}

void Exec(sqlite3& db, const char* sql) {
    if (sqlite3_exec(&db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, "cannot set up its tables");
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string must stay alive
// and unchanged until the statement has been stepped. That is why Write holds the formatted time
// in a local.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// For statements that return no rows: a returned row counts as a failure too. The error text is
// read before the reset, and the cleared bindings let a loop use the same statement for its next
// row.
void Step(sqlite3& db, sqlite3_stmt* s, const char* what) {
    if (sqlite3_step(s) != SQLITE_DONE) Fail(db, what);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

std::string Column(sqlite3_stmt* s, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, index))) : std::string();
}

void CreateTables(sqlite3& db) {
    Exec(db, "CREATE TABLE IF NOT EXISTS analytics_outbox(id INTEGER PRIMARY KEY, event_id TEXT NOT NULL, "
             "backend TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL, utc TEXT NOT NULL, "
             "state TEXT NOT NULL);"
             "CREATE TABLE IF NOT EXISTS analytics_meta(key TEXT PRIMARY KEY NOT NULL, value TEXT) "
             "WITHOUT ROWID;");
}

} // namespace

// These words are the stored form of the state. Attach compares with "sent" and Write has it in
// its UPDATE text, so the three must agree; Attach takes other text as pending.
const char* StateName(OutboxState state) { return state == OutboxState::Sent ? "sent" : "pending"; }

std::string FormatUtc(std::int64_t millis) {
    // Rounds down for times before 1970 too, so the milliseconds part stays between 0 and 999: -1
    // gives second -1 and 999 ms, which is 23:59:59.999 on 31 December 1969. Plain division would
    // give second 0 and -1 ms.
    const std::time_t seconds = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis - seconds * 1000LL));
    return text;
}

std::int64_t ParseUtc(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // Six fields are enough, so a time without a fraction reads as 0 ms; fewer give 0, the epoch.
    // The fraction counts as whole milliseconds, which fits the three digits FormatUtc writes:
    // 1970-01-01T00:00:01.250Z becomes 1250.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &y, &mo, &d, &h, &mi, &s, &ms) < 6) return 0;
    const auto day = sys_days{year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)};
    return duration_cast<milliseconds>(day.time_since_epoch() + hours{h} + minutes{mi} + seconds{s}).count() +
           ms;
}

std::string OutboxRow::Utc() const { return FormatUtc(utcMillis); }

AnalyticsOutbox::AnalyticsOutbox(std::size_t maxRows) : _maxRows(std::max<std::size_t>(maxRows, 1)) {}

AnalyticsOutbox::~AnalyticsOutbox() { Detach(); }

void AnalyticsOutbox::Attach(Engine::Prefs& prefs) {
    Detach();
    auto& db = prefs.Connection();
    CreateTables(db);
    _rows.clear();
    _changed.clear();
    _removed.clear();
    _unstored = 0;
    // The order matters: Find does a binary search and the next id is taken from the last row.
    auto all = Prepare(db, "SELECT id, event_id, backend, name, params, utc, state FROM analytics_outbox "
                           "ORDER BY id");
    while (sqlite3_step(all.get()) == SQLITE_ROW) {
        OutboxRow row;
        row.id = sqlite3_column_int64(all.get(), 0);
        row.eventId = Column(all.get(), 1);
        row.backend = Column(all.get(), 2);
        row.name = Column(all.get(), 3);
        row.params = Column(all.get(), 4);
        row.utcMillis = ParseUtc(Column(all.get(), 5));
        row.state = Column(all.get(), 6) == "sent" ? OutboxState::Sent : OutboxState::Pending;
        row.stored = true;
        _rows.push_back(std::move(row));
    }
    _nextId = _rows.empty() ? 1 : _rows.back().id + 1;
    auto device = Prepare(db, "SELECT value FROM analytics_meta WHERE key = 'device_id'");
    _deviceId = sqlite3_step(device.get()) == SQLITE_ROW ? Column(device.get(), 0) : std::string();
    // A fresh id is also noted as unwritten, so HasPendingChanges is true even with no events.
    if (_deviceId.empty()) _newDeviceId = _deviceId = Engine::NewUuid();
    // Joins the store last: if creating the tables or preparing a query throws above, the object
    // stays detached and leaves no hook behind.
    _prefs = &prefs;
    prefs.AddFlushHook(*this);
}

void AnalyticsOutbox::Detach() {
    if (_prefs) _prefs->RemoveFlushHook(*this);
    _prefs = nullptr;
}

// The hook is not removed here. _prefs is cleared before the signal, so listeners already see
// IsAttached as false and a Flush from them does nothing.
void AnalyticsOutbox::Detached() {
    _prefs = nullptr;
    Closed();
}

// Treats the tables as new: the rows are queued for insertion again with their present states, so
// waiting updates and deletes have nothing left to do. Event ids already made are kept, so a
// receiver can still recognise repeats.
void AnalyticsOutbox::StoreRewritten(sqlite3& db) {
    CreateTables(db);
    for (auto& row : _rows)
        row.stored = false;
    _unstored = _rows.size();
    _changed.clear();
    _removed.clear();
    _newDeviceId = _deviceId;
}

void AnalyticsOutbox::Flush() {
    if (!_prefs) return;
    try {
        _prefs->Flush();
    } catch (const Engine::PrefsError& error) {
        // Everything stays pending and goes with the next flush.
        Engine::Log::Error(std::string("Analytics events not written: ") + error.what());
    }
}

std::int64_t AnalyticsOutbox::Append(std::string_view backend, std::string name, std::string params,
                                     OutboxState state) {
    OutboxRow row;
    row.id = _nextId++;
    row.backend = backend;
    row.name = std::move(name);
    row.params = std::move(params);
    row.utcMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(Engine::WallClock::Now().time_since_epoch())
            .count();
    row.state = state;
    _rows.push_back(std::move(row));
    ++_unstored;
    if (_rows.size() > _maxRows) Trim();
    return _rows.back().id;
}

void AnalyticsOutbox::Trim() {
    // Down to nine tenths in one pass, so a full outbox costs a pass per many events, not per event.
    std::size_t need = _rows.size() - _maxRows * 9 / 10;
    // Usually the oldest rows are the delivered ones.
    while (need > 0 && _rows.front().state == OutboxState::Sent) {
        EraseAt(0);
        --need;
    }
    if (need == 0) return;
    // A pending row is now at the front, so sent rows are looked for behind it and pending ones
    // make up the rest. If 1001 must go and 400 are sent, the 601 oldest pending rows go too.
    const auto sent = static_cast<std::size_t>(std::count_if(
        _rows.begin(), _rows.end(), [](const OutboxRow& row) { return row.state == OutboxState::Sent; }));
    std::size_t sentToDrop = std::min(need, sent);
    std::size_t pendingToDrop = need - sentToDrop;
    if (pendingToDrop > 0)
        Engine::Log::Warning("Analytics outbox full: dropping the " + std::to_string(pendingToDrop) +
                             " oldest undelivered events");
    std::deque<OutboxRow> kept;
    for (auto& row : _rows) {
        // A reference, so the decrement below uses up the count for this row's own state.
        auto& budget = row.state == OutboxState::Sent ? sentToDrop : pendingToDrop;
        if (budget == 0) {
            kept.push_back(std::move(row));
            continue;
        }
        --budget;
        if (row.stored) {
            _removed.push_back(row.id);
            std::erase(_changed, row.id);
        } else {
            --_unstored;
        }
    }
    _rows = std::move(kept);
}

std::optional<std::size_t> AnalyticsOutbox::Find(std::int64_t id) const {
    const auto it = std::lower_bound(_rows.begin(), _rows.end(), id,
                                     [](const OutboxRow& row, std::int64_t value) { return row.id < value; });
    if (it == _rows.end() || it->id != id) return std::nullopt;
    return static_cast<std::size_t>(it - _rows.begin());
}

// A row on disk needs a DELETE at the next write, and a queued UPDATE for it becomes pointless. An
// unwritten row just leaves the count, which keeps _unstored equal to the length of the tail.
// Later rows move down by one index.
void AnalyticsOutbox::EraseAt(std::size_t index) {
    const auto& row = _rows[index];
    if (row.stored) {
        _removed.push_back(row.id);
        std::erase(_changed, row.id);
    } else {
        --_unstored;
    }
    _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(index));
}

void AnalyticsOutbox::MarkSent(const std::vector<std::int64_t>& ids) {
    for (const auto id : ids) {
        const auto index = Find(id);
        // Unknown ids are passed over, as a row may have been trimmed or removed while its batch
        // was on the way. Skipping sent rows keeps a repeated id from being queued twice.
        if (!index || _rows[*index].state == OutboxState::Sent) continue;
        _rows[*index].state = OutboxState::Sent;
        // An unwritten row needs no UPDATE, since its INSERT will carry the new state.
        if (_rows[*index].stored) _changed.push_back(id);
    }
}

std::vector<OutboxRow> AnalyticsOutbox::ReleasePending(std::string_view backend) {
    std::vector<OutboxRow> released;
    for (auto& row : _rows) {
        if (row.backend != backend || row.state != OutboxState::Pending) continue;
        row.state = OutboxState::Sent;
        if (row.stored) _changed.push_back(row.id);
        // Copied after the change, so the returned rows read as sent; those not yet written may
        // have no event id.
        released.push_back(row);
    }
    return released;
}

void AnalyticsOutbox::Remove(const std::vector<std::int64_t>& ids) {
    for (const auto id : ids)
        if (const auto index = Find(id)) EraseAt(*index);
}

void AnalyticsOutbox::RemovePending(std::string_view backend) {
    // Goes from the back because erasing shifts the later rows down; the indexes still to visit
    // stay right.
    for (std::size_t i = _rows.size(); i-- > 0;)
        if (_rows[i].backend == backend && _rows[i].state == OutboxState::Pending) EraseAt(i);
}

std::vector<OutboxRow> AnalyticsOutbox::Rows(std::string_view backend) const {
    std::vector<OutboxRow> rows;
    for (const auto& row : _rows)
        if (backend.empty() || row.backend == backend) rows.push_back(row);
    return rows;
}

std::vector<OutboxRow> AnalyticsOutbox::StoredPending(std::string_view backend, std::size_t limit) const {
    std::vector<OutboxRow> rows;
    for (const auto& row : _rows) {
        if (rows.size() >= limit) break;
        // Unwritten rows are passed over: their event id may not exist yet, and a crash after
        // sending would leave no trace of them.
        if (row.stored && row.state == OutboxState::Pending && row.backend == backend) rows.push_back(row);
    }
    return rows;
}

std::size_t AnalyticsOutbox::StoredPendingCount(std::string_view backend) const {
    return static_cast<std::size_t>(std::count_if(_rows.begin(), _rows.end(), [&](const OutboxRow& row) {
        return row.stored && row.state == OutboxState::Pending && row.backend == backend;
    }));
}

bool AnalyticsOutbox::HasPendingChanges() const {
    return _unstored > 0 || !_changed.empty() || !_removed.empty() || !_newDeviceId.empty();
}

void AnalyticsOutbox::Write(sqlite3& db) {
    if (!_newDeviceId.empty()) {
        auto meta = Prepare(db, "INSERT OR REPLACE INTO analytics_meta(key, value) VALUES('device_id', ?1)");
        BindText(meta.get(), 1, _newDeviceId);
        Step(db, meta.get(), "cannot store the device id");
    }
    if (!_removed.empty()) {
        auto remove = Prepare(db, "DELETE FROM analytics_outbox WHERE id = ?1");
        for (const auto id : _removed) {
            sqlite3_bind_int64(remove.get(), 1, id);
            Step(db, remove.get(), "cannot remove a row");
        }
    }
    if (!_changed.empty()) {
        auto update = Prepare(db, "UPDATE analytics_outbox SET state = 'sent' WHERE id = ?1");
        for (const auto id : _changed) {
            sqlite3_bind_int64(update.get(), 1, id);
            Step(db, update.get(), "cannot mark a row sent");
        }
    }
    if (_unstored == 0) return;
    // With 100 rows of which 3 are unwritten, the loop starts at index 97. The ids come from
    // memory, not from SQLite, so later updates and deletes find the right rows.
    auto insert = Prepare(db, "INSERT INTO analytics_outbox(id, event_id, backend, name, params, utc, state) "
                              "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // New rows are the newest: walk back from the end until the stored ones begin.
    for (auto it = _rows.end() - static_cast<std::ptrdiff_t>(std::min(_unstored, _rows.size()));
         it != _rows.end(); ++it) {
        if (it->stored) continue;
        // The id is made once, when the row first goes to disk; rows leave only from there.
        if (it->eventId.empty()) it->eventId = Engine::NewUuid();
        sqlite3_bind_int64(insert.get(), 1, it->id);
        BindText(insert.get(), 2, it->eventId);
        BindText(insert.get(), 3, it->backend);
        BindText(insert.get(), 4, it->name);
        BindText(insert.get(), 5, it->params);
        const auto utc = it->Utc();
        BindText(insert.get(), 6, utc);
        sqlite3_bind_text(insert.get(), 7, StateName(it->state), -1, SQLITE_STATIC);
        Step(db, insert.get(), "cannot add a row");
    }
}

void AnalyticsOutbox::Committed() {
    // Asked before the fields are cleared, since afterwards the answer would be no.
    const bool wrote = HasPendingChanges();
    for (auto it = _rows.end() - static_cast<std::ptrdiff_t>(std::min(_unstored, _rows.size()));
         it != _rows.end(); ++it)
        it->stored = true;
    _unstored = 0;
    _changed.clear();
    _removed.clear();
    _newDeviceId.clear();
    // Raised last, when the rows already count as stored, so a listener can call StoredPending and
    // get them.
    if (wrote) RowsCommitted();
}

} // namespace Services::Analytics
