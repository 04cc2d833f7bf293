/*
 * Holds preferences in a map in memory and saves them to one SQLite table. Opening loads the rows;
 * getters and setters then touch only the map, while changed keys are noted in _dirty and a full
 * wipe in _clearAll. Flush writes those notes and the registered hooks' data in one transaction,
 * and forgets the notes only after the commit. When the file proves damaged, at opening or during
 * a flush, it is renamed aside and a fresh one is filled from memory.
 */
#include "engine/Io/Prefs.h"

#include "engine/Core/Log.h"
#include "engine/Io/PrefsSalvage.h"

#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <unistd.h>

namespace Engine {
namespace {

// Not owned: SetCurrent stores it, and the destructor of that store clears it.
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

    // The statements must go first: sqlite3_close refuses while any is unfinalized, and members
    // are destroyed only after this body. A null handle is fine to close.
    ~Db() {
        upsert.reset();
        remove.reset();
        sqlite3_close(handle);
    }
};

namespace {

namespace fs = std::filesystem;
using Reason = PrefsError::Reason;

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// The folder matters besides the file, because SQLite creates its write-ahead log next to the
// store. A bare file name means the working directory.
bool FolderWritable(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(folder.c_str(), W_OK) == 0;
}

// Pass db only when SQLite caused the failure, since its latest error text is appended.
[[noreturn]] void Fail(const fs::path& path, std::string_view what, sqlite3* db,
                       Reason reason = Reason::Unusable) {
    std::string message = "preference store " + path.string() + ": " + std::string(what);
    if (db) message += ": " + std::string(sqlite3_errmsg(db));
    throw PrefsError(message, reason);
}

// A failure that is neither damage nor another holder: the folder or file refuses writes, or
// something else went wrong.
[[noreturn]] void FailOpening(const fs::path& path, std::string_view what, sqlite3* db, int rc) {
    // Tested first, so that a lock held elsewhere is not reported as a folder problem.
    if (IsBusy(rc)) Fail(path, "in use by another process", db, Reason::InUse);
    const int primary = rc & 0xff;
    // The folder decides the reason: SQLITE_CANTOPEN in a writable folder is Unusable, while any
    // code that gets here with an unwritable folder is ReadOnly.
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
        !FolderWritable(path))
        Fail(path, "cannot be written", db, FolderWritable(path) ? Reason::Unusable : Reason::ReadOnly);
    Fail(path, what, db);
}

// The flag tells SQLite that the statement will be kept and reused. The result must be released
// before its connection closes.
Statement Prepare(const fs::path& path, sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        Fail(path, "cannot prepare statement", db);
    return Statement(raw);
}

// SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may die before the step; the
// explicit length means it needs no terminator.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// One step of a statement that returns no rows, reset for the next use.
int Run(sqlite3_stmt* s) {
    // Success is SQLITE_DONE, not SQLITE_OK. The reset is needed before new values can be bound,
    // and clearing the bindings keeps an old value from reaching the next row.
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
}

// Reads the row a statement stands on into values; a key already there is kept.
void AddRow(const fs::path& path, sqlite3_stmt* s, std::map<std::string, Prefs::Value, std::less<>>& values) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // Keeping the first value lets the salvage passes run over rows already loaded without
    // replacing them.
    if (!key || values.find(std::string_view(key)) != values.end()) return;
    switch (sqlite3_column_type(s, 1)) {
    case SQLITE_INTEGER: {
        const auto v = sqlite3_column_int64(s, 1);
        // The column can hold 64 bits but values are 32: 3000000000 is skipped with a warning, and
        // the key then reads as absent.
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            values.emplace(key, static_cast<std::int32_t>(v));
        else
            Log::Warning("preference store " + path.string() + ": ignoring out-of-range integer under '" +
                         key + "'");
        break;
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        // The byte count is asked for after the text, as SQLite requires, and keeps any zero bytes
        // inside the value.
        values.emplace(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1))));
        break;
    }
    default:
        Log::Warning("preference store " + path.string() + ": ignoring value of unknown type under '" + key +
                     "'");
    }
}

// Fixed width, so names built from it sort by time; two calls within a second give the same text.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

// Either ends with a usable store or throws PrefsError with a reason. Damage is the one condition
// it repairs itself.
Prefs::Prefs(std::filesystem::path file) : _path(std::move(file)), _db(std::make_unique<Db>()) {
    if (_path.has_parent_path()) {
        const fs::path folder = _path.parent_path();
        std::error_code ec;
        if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
            Fail(_path, "the data folder is a file", nullptr, Reason::FolderIsAFile);
        fs::create_directories(folder, ec);
        // Reached when a folder higher up the path is really a file, which the check above does
        // not see.
        if (ec == std::errc::not_a_directory)
            Fail(_path, "the data folder is a file", nullptr, Reason::FolderIsAFile);
        const bool refused = ec == std::errc::read_only_file_system || ec == std::errc::permission_denied ||
                             ec == std::errc::operation_not_permitted;
        if (ec)
            Fail(_path, "cannot create the data folder: " + ec.message(), nullptr,
                 refused ? Reason::ReadOnly : Reason::Unusable);
    }
    if (Open() == OpenOutcome::Whole) return;
    // Has to run before the file is set aside: it needs both the connection Open left behind and
    // the file at its old path.
    SalvageRows();
    SetDamagedFileAside();
    // The fresh table is empty, so this load leaves the salvaged values as they are.
    if (Open() != OpenOutcome::Whole)
        Fail(_path, "still damaged after the damaged file was set aside", nullptr, Reason::Damaged);
    Log::Error("preference store " + _path.string() + " was damaged; kept as " + _damagedCopy.string() +
               ", " + std::to_string(_values.size()) + " readable values carried over");
    RebuildFromMemory();
    // A failed save is only logged: the values are in memory and still marked dirty, so a later
    // Flush tries again.
    try {
        Flush();
    } catch (const PrefsError& e) {
        Log::Error(e.what());
    }
}

// Returns Damaged for what salvage can handle and throws for everything else. Replacing _db closes
// any earlier connection and frees its lock. After Damaged the new connection stays in _db for
// SalvageRows, and rows already read stay in _values.
Prefs::OpenOutcome Prefs::Open() {
    _db = std::make_unique<Db>();
    std::error_code ec;
    // Something that is not a file where the store belongs counts as a damaged store.
    if (fs::exists(_path, ec) && !fs::is_regular_file(_path, ec)) return OpenOutcome::Damaged;
    const int opened =
        sqlite3_open_v2(_path.c_str(), &_db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3* db = _db->handle;
    if (opened != SQLITE_OK) FailOpening(_path, "cannot open", db, opened);
    // SQLite falls back to reading only when the file refuses writes.
    if (sqlite3_db_readonly(db, "main") == 1) Fail(_path, "the file is read-only", nullptr, Reason::ReadOnly);
    // Gives later failures their detailed codes, which is why the checks above mask the low byte.
    sqlite3_extended_result_codes(db, 1);
    // Exclusive locking before WAL: the lock is held for the connection's life
    // and the WAL index lives in memory, so a second process cannot interleave
    // its flushes with ours. Another holder makes the first write fail at once.
    if (const int rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        FailOpening(_path, "cannot set locking mode", db, rc);
    // These are the first statements to need the file's content, so a bad header or another
    // process's lock shows up here.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA quick_check"}) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        // Takes ownership before rc is looked at, so every way out of the loop finalizes the
        // statement.
        Statement check(raw);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
        if (IsDamage(rc)) return OpenOutcome::Damaged;
        if (rc != SQLITE_ROW) FailOpening(_path, "cannot read", db, rc);
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // quick_check succeeds as a statement even on a broken file and describes the problems in
        // its rows; only "ok" means whole.
        if (std::string_view(sql) == "PRAGMA quick_check" && (!answer || std::string_view(answer) != "ok"))
            return OpenOutcome::Damaged;
    }
    // In WAL mode NORMAL keeps every commit atomic and survives a process crash;
    // only a power cut can fall back to an earlier (still whole) flush. FULL
    // would fsync each flush and cost milliseconds per frame that flushes.
    if (const int rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        FailOpening(_path, "cannot set synchronous mode", db, rc);
    // Takes the write lock even if the table exists, so a store that cannot be written fails at
    // opening and not at the first flush. The value column has no type, so integers and text come
    // back as they were stored, which AddRow relies on.
    const int rc = sqlite3_exec(db,
                                "BEGIN EXCLUSIVE;"
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) "
                                "WITHOUT ROWID;"
                                "COMMIT;",
                                nullptr, nullptr, nullptr);
    if (IsDamage(rc)) return OpenOutcome::Damaged;
    if (rc != SQLITE_OK) FailOpening(_path, "cannot create the table", db, rc);

    Statement all = Prepare(_path, db, "SELECT key, value FROM prefs ORDER BY key");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(all.get())) == SQLITE_ROW)
        AddRow(_path, all.get(), _values);
    // Damage met halfway is not the end of the rows.
    if (step != SQLITE_DONE) return OpenOutcome::Damaged;
    // Prepared only after a complete load, so a null upsert tells WriteChanges that opening did
    // not finish.
    _db->upsert = Prepare(_path, db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    _db->remove = Prepare(_path, db, "DELETE FROM prefs WHERE key = ?1");
    return OpenOutcome::Whole;
}

// Each pass only adds keys still absent, so the more reliable sources win: first what Open read,
// then the backward read, then the raw pages. If damage sits at d, Open has a to c and the
// backward read brings z down to e. The handle is null when the path was not a regular file.
void Prefs::SalvageRows() {
    if (sqlite3* db = _db->handle) {
        // Rows before the damage were read in key order; reading backwards reaches those after it.
        {
            const char* sql = "SELECT key, value FROM prefs ORDER BY key DESC";
            sqlite3_stmt* raw = nullptr;
            const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
            Statement rows(raw);
            // Errors merely end the loop; whatever was read until then is kept.
            while (rc == SQLITE_OK && sqlite3_step(rows.get()) == SQLITE_ROW)
                AddRow(_path, rows.get(), _values);
        }
    }
    // What the b-tree no longer leads to may still stand on its pages.
    std::error_code ec;
    if (!fs::is_regular_file(_path, ec)) return;
    std::ifstream in(_path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    for (auto& [key, value] : SalvagePrefsRows(bytes))
        _values.emplace(std::move(key), std::move(value));
}

// The empty Db closes the connection before its file is moved. No connection exists afterwards
// until Open is called again.
void Prefs::SetDamagedFileAside() {
    _db = std::make_unique<Db>();
    std::error_code ec;
    fs::path aside = _path.string() + ".damaged-" + UtcStamp();
    // A copy from the same second gets -2, then -3, so an earlier one is not overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = _path.string() + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    fs::rename(_path, aside, ec);
    if (ec) Fail(_path, "damaged and cannot be set aside: " + ec.message(), nullptr, Reason::Damaged);
    // The write-ahead log belongs to the damaged file; a fresh store must not replay it.
    const fs::path wal = _path.string() + "-wal";
    if (fs::exists(wal, ec)) {
        // Renamed to match the copy, so that SQLite still finds the log when the copy is opened.
        // If that fails the log is deleted.
        fs::rename(wal, aside.string() + "-wal", ec);
        if (ec) fs::remove(wal, ec);
    }
    fs::remove(_path.string() + "-shm", ec);
    _damagedCopy = aside;
}

// Prepares a flush into an empty table: every key held is marked for writing. Deleted keys need no
// mark, as the new file never had them.
void Prefs::RebuildFromMemory() {
    _clearAll = false;
    _dirty.clear();
    for (const auto& entry : _values)
        _dirty.insert(entry.first);
}

// Does not flush, so changes still pending are lost unless Flush ran before.
Prefs::~Prefs() {
    // The list is emptied first, so a hook that calls RemoveFlushHook from Detached does not alter
    // the list being walked. The connection is still open at this point.
    for (auto* hook : std::exchange(_hooks, {}))
        hook->Detached();
    if (g_current == this) g_current = nullptr;
}

// Does not convert: a key holding the string "5" gives defaultValue, just like a missing key.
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

// Replaces a string under the same key too, and marks the key even when the value is unchanged.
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
    // A dirty key with no entry in _values is how WriteChanges knows to delete the row.
    _dirty.emplace(key);
}

// Earlier marks are dropped because the wipe covers them; keys set afterwards are marked anew and
// written after it.
void Prefs::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _clearAll = true;
}

bool Prefs::HasPendingChanges() const { return _clearAll || !_dirty.empty() || HooksHavePendingChanges(); }

// The hook is borrowed and must outlive its registration, which ends with RemoveFlushHook or
// Detached. Hooks run in the order they were added.
void Prefs::AddFlushHook(FlushHook& hook) { _hooks.push_back(&hook); }

void Prefs::RemoveFlushHook(FlushHook& hook) { std::erase(_hooks, &hook); }

bool Prefs::HooksHavePendingChanges() const {
    for (const auto* hook : _hooks)
        if (hook->HasPendingChanges()) return true;
    return false;
}

// Requires an open store. Do not keep the reference across a Flush, which replaces the connection
// when it finds damage.
sqlite3& Prefs::Connection() const { return *_db->handle; }

// Without changes it does not touch the file. On failure it throws and leaves the changes pending,
// so calling it again retries them.
void Prefs::Flush() {
    if (!HasPendingChanges()) return;
    std::string failure;
    int rc = WriteChanges(failure);
    // Set before the recovery as well as after it, because the steps between may throw and the
    // flag must already be true then.
    _saveFailing = rc != SQLITE_OK;
    if (IsDamage(rc)) {
        // Never write into a damaged file: keep it aside and rewrite everything we hold.
        Log::Error(failure + "; the file is set aside and rewritten from memory");
        SetDamagedFileAside();
        if (Open() != OpenOutcome::Whole)
            Fail(_path, "still damaged after the damaged file was set aside", nullptr, Reason::Damaged);
        RebuildFromMemory();
        // Hooks get the new connection, and word that the file starts empty, before their Write is
        // called on it.
        for (auto* hook : _hooks)
            hook->StoreRewritten(*_db->handle);
        // Tried once more only; damage found again is thrown like any other failure.
        rc = WriteChanges(failure);
    }
    _saveFailing = rc != SQLITE_OK;
    if (_saveFailing) throw PrefsError(failure);
    _dirty.clear();
    _clearAll = false;
    for (auto* hook : _hooks)
        hook->Committed();
}

// The one transaction of a flush: everything in it commits together or not at all.
int Prefs::WriteChanges(std::string& failure) {
    sqlite3* db = _db->handle;
    // The message is built before the rollback, which would replace SQLite's error text. rollback
    // is false where no transaction has begun.
    const auto fail = [&](std::string_view what, int rc, bool rollback) {
        failure = "preference store " + _path.string() + ": " + std::string(what) + ": " +
                  (db ? sqlite3_errmsg(db) : "not open");
        if (rollback) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    };
    if (!db || !_db->upsert) return fail("cannot write", SQLITE_CANTOPEN, false);
    // Takes the write lock at once, so a conflict appears before any row has changed.
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return fail("cannot start a flush", rc, false);
    // Must precede the rows: after DeleteAll and SetInt("a", 1) the table is emptied and then gets
    // a; the other order would lose it.
    if (_clearAll) {
        if (const int rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return fail("cannot clear", rc, true);
    }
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
        if (const int rc = Run(s); rc != SQLITE_DONE) return fail("cannot write '" + key + "'", rc, true);
    }
    // An exception from a hook also undoes the preference rows. Hooks write inside this
    // transaction and must not commit or roll it back themselves.
    for (auto* hook : _hooks) {
        try {
            hook->Write(*db);
        } catch (const std::exception& e) {
            return fail(e.what(), SQLITE_ERROR, true);
        }
    }
    // A failed commit can leave the transaction open, which would make the next BEGIN fail, hence
    // the rollback.
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return fail("cannot commit", rc, true);
    return SQLITE_OK;
}

// A copy in key order, including changes not flushed yet; later edits do not affect it.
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

// Throws when no store is set; ask HasCurrent first where that can happen.
Prefs& Prefs::Current() {
    if (!g_current) throw std::logic_error("no preference store is open");
    return *g_current;
}

bool Prefs::HasCurrent() { return g_current != nullptr; }

// Takes no ownership and neither flushes nor closes the previous store; null leaves none current.
void Prefs::SetCurrent(Prefs* store) { g_current = store; }

} // namespace Engine
