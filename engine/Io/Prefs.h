#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

// Raised when a store cannot be opened or written; the message names the file.
class PrefsError : public std::runtime_error {
public:
    // Why a store cannot be used, in terms a player can act on.
    enum class Reason { Unusable, InUse, ReadOnly, FolderIsAFile, Damaged };

    explicit PrefsError(const std::string& message, Reason reason = Reason::Unusable)
        : std::runtime_error(message), _reason(reason) {}
    Reason WhyNot() const { return _reason; }

private:
    Reason _reason;
};

// The key-value preference store: string keys, 32-bit integer or text values,
// in one SQLite file (WAL mode) that this process holds exclusively.
// Reads and writes work on memory; Flush() writes every pending change in one
// transaction, so a crash at any moment leaves the last flushed state. Changes
// not flushed when the store is destroyed are dropped, as on a crash: the
// application flushes at exit.
class Prefs {
public:
    using Value = std::variant<std::int32_t, std::string>;

    // Opens or creates the store (and its folder). A damaged file is never written
    // into: it is kept aside (DamagedCopy()), every row that can still be read is
    // carried over into a fresh store and WasDamaged() tells the game. Throws
    // PrefsError when another process holds the store, the folder is not writable
    // or a damaged file cannot be set aside.
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A value of the other type reads as absent (the default).
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes in one transaction. Throws PrefsError on a disk
    // failure; the changes then stay pending for the next flush. A file found
    // damaged here is set aside and the whole store rewritten from memory.
    void Flush();
    bool HasPendingChanges() const;
    // From a failed flush until the next one succeeds.
    bool SaveFailing() const { return _saveFailing; }

    // The damaged file found at open (or at a flush) and kept aside; empty when none.
    bool WasDamaged() const { return !_damagedCopy.empty(); }
    const std::filesystem::path& DamagedCopy() const { return _damagedCopy; }

    // Tables of other work in the store's file that must commit together with the values (a mark
    // and the record it guards). Write runs inside the flush transaction and throws to roll it back,
    // keeping everything pending; Committed follows a successful commit.
    class FlushHook {
    public:
        virtual ~FlushHook() = default;
        virtual bool HasPendingChanges() const = 0;
        virtual void Write(sqlite3& db) = 0;
        virtual void Committed() = 0;
        // The store is closing; the hook is removed.
        virtual void Detached() {}
        // The store's file was replaced by a fresh one (the old one was damaged): the hook creates its
        // tables again and writes everything it holds with the next Write.
        virtual void StoreRewritten(sqlite3& /*db*/) {}
    };
    // The hook is not owned and must be removed before it is destroyed.
    void AddFlushHook(FlushHook& hook);
    void RemoveFlushHook(FlushHook& hook);
    bool HooksHavePendingChanges() const;
    // The open connection, for a hook to create and read its tables outside a flush; never kept.
    sqlite3& Connection() const;

    // Every key with its value, sorted by key (the harness dump).
    std::vector<std::pair<std::string, Value>> Snapshot() const;
    std::vector<std::string> AllKeys() const;
    const std::filesystem::path& Path() const { return _path; }

    // The store the application opened. Current() throws std::logic_error when
    // none is set. The pointer is not owned; a store clears it when destroyed.
    static Prefs& Current();
    static bool HasCurrent();
    static void SetCurrent(Prefs* store);

private:
    struct Db;
    enum class OpenOutcome { Whole, Damaged };

    OpenOutcome Open();
    void LoadRows();
    void SalvageRows();
    void SetDamagedFileAside();
    void RebuildFromMemory();
    // The flush's single transaction; SQLITE_OK or the failing code with failure set.
    int WriteChanges(std::string& failure);

    std::filesystem::path _path;
    std::filesystem::path _damagedCopy;
    bool _saveFailing = false;
    std::unique_ptr<Db> _db;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _dirty;
    bool _clearAll = false;
    std::vector<FlushHook*> _hooks;
};

} // namespace Engine
