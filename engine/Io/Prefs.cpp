#include "engine/Io/Prefs.h"

#include "engine/Core/Log.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

Prefs* g_current = nullptr;

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

} // namespace

struct Prefs::Db {
    sqlite3* handle = nullptr;
    Statement upsert;
    Statement remove;

    ~Db() {
        upsert.reset();
        remove.reset();
        sqlite3_close(handle);
    }
};

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what, sqlite3* db) {
    std::string message = "preference store " + path.string() + ": " + std::string(what);
    if (db) message += ": " + std::string(sqlite3_errmsg(db));
    throw PrefsError(message);
}

void Exec(const std::filesystem::path& path, sqlite3* db, const char* sql, std::string_view what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(path, what, db);
}

Statement Prepare(const std::filesystem::path& path, sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        Fail(path, "cannot prepare statement", db);
    return Statement(raw);
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// One step of a statement that returns no rows, reset for the next use.
bool Run(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

} // namespace

Prefs::Prefs(std::filesystem::path file) : _path(std::move(file)), _db(std::make_unique<Db>()) {
    std::error_code ec;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
    if (sqlite3_open_v2(_path.c_str(), &_db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        Fail(_path, "cannot open", _db->handle);
    sqlite3* db = _db->handle;
    sqlite3_extended_result_codes(db, 1);
    // Exclusive locking before WAL: the lock is held for the connection's life
    // and the WAL index lives in memory, so a second process cannot interleave
    // its flushes with ours. Another holder makes the first write fail at once.
    Exec(_path, db, "PRAGMA locking_mode=EXCLUSIVE", "cannot set locking mode");
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK)
            Fail(_path, "not a preference store", db);
        Statement mode(raw);
        const int rc = sqlite3_step(mode.get());
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) Fail(_path, "in use by another process", db);
        if (rc != SQLITE_ROW) Fail(_path, "not a preference store", db);
    }
    // In WAL mode NORMAL keeps every commit atomic and survives a process crash;
    // only a power cut can fall back to an earlier (still whole) flush. FULL
    // would fsync each flush and cost milliseconds per frame that flushes.
    Exec(_path, db, "PRAGMA synchronous=NORMAL", "cannot set synchronous mode");
    const int rc = sqlite3_exec(db,
                                "BEGIN EXCLUSIVE;"
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) "
                                "WITHOUT ROWID;"
                                "COMMIT;",
                                nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        Fail(_path, "in use by another process", db);
    if (rc != SQLITE_OK) Fail(_path, "not a preference store", db);

    Statement all = Prepare(_path, db, "SELECT key, value FROM prefs");
    while (sqlite3_step(all.get()) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        if (!key) continue;
        switch (sqlite3_column_type(all.get(), 1)) {
        case SQLITE_INTEGER: {
            const auto v = sqlite3_column_int64(all.get(), 1);
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                _values.emplace(key, static_cast<std::int32_t>(v));
            else
                Log::Warning("preference store " + _path.string() +
                             ": ignoring out-of-range integer under '" + key + "'");
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1));
            _values.emplace(key,
                            std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 1))));
            break;
        }
        default:
            Log::Warning("preference store " + _path.string() + ": ignoring value of unknown type under '" +
                         key + "'");
        }
    }
    _db->upsert = Prepare(_path, db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    _db->remove = Prepare(_path, db, "DELETE FROM prefs WHERE key = ?1");
}

Prefs::~Prefs() {
    for (auto* hook : std::exchange(_hooks, {}))
        hook->Detached();
    if (g_current == this) g_current = nullptr;
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    _values.insert_or_assign(std::string(key), value);
    _dirty.emplace(key);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty.emplace(key);
}

bool Prefs::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty.emplace(key);
}

void Prefs::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _clearAll = true;
}

bool Prefs::HasPendingChanges() const { return _clearAll || !_dirty.empty() || HooksHavePendingChanges(); }

void Prefs::AddFlushHook(FlushHook& hook) { _hooks.push_back(&hook); }

void Prefs::RemoveFlushHook(FlushHook& hook) { std::erase(_hooks, &hook); }

bool Prefs::HooksHavePendingChanges() const {
    for (const auto* hook : _hooks)
        if (hook->HasPendingChanges()) return true;
    return false;
}

sqlite3& Prefs::Connection() const { return *_db->handle; }

void Prefs::Flush() {
    if (!HasPendingChanges()) return;
    sqlite3* db = _db->handle;
    Exec(_path, db, "BEGIN IMMEDIATE", "cannot start a flush");
    const auto rollback = [&](std::string_view what) {
        const std::string error = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw PrefsError("preference store " + _path.string() + ": " + std::string(what) + ": " + error);
    };
    if (_clearAll && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        rollback("cannot clear");
    for (const auto& key : _dirty) {
        const auto it = _values.find(key);
        sqlite3_stmt* s = it == _values.end() ? _db->remove.get() : _db->upsert.get();
        BindText(s, 1, key);
        if (it != _values.end()) {
            if (const auto* i = std::get_if<std::int32_t>(&it->second))
                sqlite3_bind_int(s, 2, *i);
            else
                BindText(s, 2, std::get<std::string>(it->second));
        }
        if (!Run(s)) rollback("cannot write '" + key + "'");
    }
    for (auto* hook : _hooks) {
        try {
            hook->Write(*db);
        } catch (const std::exception& e) {
            rollback(e.what());
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) rollback("cannot commit");
    _dirty.clear();
    _clearAll = false;
    for (auto* hook : _hooks)
        hook->Committed();
}

std::vector<std::pair<std::string, Prefs::Value>> Prefs::Snapshot() const {
    return {_values.begin(), _values.end()};
}

std::vector<std::string> Prefs::AllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values)
        keys.push_back(entry.first);
    return keys;
}

Prefs& Prefs::Current() {
    if (!g_current) throw std::logic_error("no preference store is open");
    return *g_current;
}

bool Prefs::HasCurrent() { return g_current != nullptr; }

void Prefs::SetCurrent(Prefs* store) { g_current = store; }

} // namespace Engine
