#pragma once
#include "engine/Core/Signal.h"
#include "engine/Io/Prefs.h"
#include "services/Analytics/OutboxRow.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Analytics {

// Every analytics event of every back-end, kept in a table beside the preference store's values
// and committed in the same transaction as they are: a mark and the event it guards reach the disk
// together, so after a crash an event is neither lost nor sent twice. Rows are read from memory;
// changes wait for the store's next flush. Holds at most maxRows rows: delivered rows go first,
// oldest first. The store's "delete all" leaves this table alone.
class AnalyticsOutbox final : public Engine::Prefs::FlushHook {
public:
    static constexpr std::size_t DefaultMaxRows = 10000;

    explicit AnalyticsOutbox(std::size_t maxRows = DefaultMaxRows);
    ~AnalyticsOutbox() override;
    AnalyticsOutbox(const AnalyticsOutbox&) = delete;
    AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

    // Creates the tables in the store's file if needed, reads them and joins the store's flushes.
    // Throws Engine::PrefsError when the file cannot hold them.
    void Attach(Engine::Prefs& prefs);
    void Detach();
    bool IsAttached() const { return _prefs != nullptr; }
    // Commits what is waiting now, with the store's own changes (failures are logged).
    void Flush();

    // Adds a row stamped with the wall clock's UTC time; returns its id. Its event id is made when it
    // is first written.
    std::int64_t Append(std::string_view backend, std::string name, std::string params, OutboxState state);
    void MarkSent(const std::vector<std::int64_t>& ids);
    // Marks the back-end's pending rows sent and returns them, oldest first.
    std::vector<OutboxRow> ReleasePending(std::string_view backend);
    void Remove(const std::vector<std::int64_t>& ids);
    void RemovePending(std::string_view backend);

    // Rows oldest first; an empty backend means all of them.
    std::vector<OutboxRow> Rows(std::string_view backend = {}) const;
    // The back-end's oldest pending rows that are on disk.
    std::vector<OutboxRow> StoredPending(std::string_view backend, std::size_t limit) const;
    std::size_t StoredPendingCount(std::string_view backend) const;
    std::size_t Size() const { return _rows.size(); }
    // This installation's id for the receiving end; kept with the table.
    const std::string& DeviceId() const { return _deviceId; }

    // Raised after a flush committed rows or changes.
    Engine::Signal RowsCommitted;
    // Raised when the store closes at the end of a run.
    Engine::Signal Closed;

    bool HasPendingChanges() const override;
    void Write(sqlite3& db) override;
    void Committed() override;
    void Detached() override;
    void StoreRewritten(sqlite3& db) override;

private:
    std::optional<std::size_t> Find(std::int64_t id) const;
    void EraseAt(std::size_t index);
    void Trim();

    std::size_t _maxRows;
    Engine::Prefs* _prefs = nullptr;
    std::deque<OutboxRow> _rows;        // by id
    std::vector<std::int64_t> _changed; // stored rows whose state changed
    std::vector<std::int64_t> _removed; // stored rows to delete
    std::size_t _unstored = 0;          // the newest rows, not yet on disk
    std::int64_t _nextId = 1;
    std::string _deviceId;
    std::string _newDeviceId; // written with the first flush
};

} // namespace Services::Analytics
