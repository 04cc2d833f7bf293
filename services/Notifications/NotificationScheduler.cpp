/*
 * Keeps scheduled notifications as rows of an SQLite table, while channels and the permission flag
 * live in memory. The constructor opens the database and creates the table; if either fails, it
 * leaves a Db without a handle. Every database operation checks for that handle, so a failed
 * opening makes Schedule return 0 and Scheduled return an empty list instead of crashing.
 */
#include "services/Notifications/NotificationScheduler.h"

#include "engine/Core/Log.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"

#include <sqlite3.h>

namespace Services::Notifications {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not live until the statement
    // is stepped. The explicit length spares a search for the terminator.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // SQLite returns a null pointer for a NULL column, from which a std::string must not be built.
    return text ? text : "";
}

} // namespace

// Owns the connection. Statements must be finalized before it closes, because sqlite3_close
// refuses while any remain; the methods here keep theirs in locals that end with the call. Closing
// a null handle does nothing.
struct NotificationScheduler::Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        if (!handle || sqlite3_prepare_v2(handle, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
        return Statement(raw);
    }
};

NotificationScheduler::NotificationScheduler(std::filesystem::path file)
    : _file(std::move(file)), _db(std::make_unique<Db>()) {
    if (sqlite3_open_v2(_file.c_str(), &_db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !Exec("CREATE TABLE IF NOT EXISTS notifications(id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT "
              "NULL, text TEXT NOT NULL, fire TEXT NOT NULL, repeat_days INTEGER NOT NULL, channel TEXT NOT "
              "NULL, large_icon TEXT NOT NULL, small_icon TEXT NOT NULL)")) {
        Engine::Log::Error("notification schedule " + _file.string() + " cannot be opened");
        // sqlite3_open_v2 can hand out a handle even when it fails. Replacing the Db closes that
        // one and leaves a null handle, the mark of an unusable schedule.
        _db = std::make_unique<Db>();
    }
}

NotificationScheduler::~NotificationScheduler() = default;

std::filesystem::path NotificationScheduler::DefaultFile() {
    return Engine::Files::DataDir() / "notifications.db";
}

bool NotificationScheduler::Exec(const char* sql) const {
    return _db->handle && sqlite3_exec(_db->handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    for (auto& known : _channels)
        if (known.id == channel.id) {
            // A channel registered again under the same id takes over the old entry and its
            // position, so ids stay unique in the list.
            known = channel;
            return;
        }
    _channels.push_back(channel);
}

// Returns the new row's id, or 0 on failure. Automatic ids start at 1, so the two cannot be
// confused, and AUTOINCREMENT does not reuse the ids of rows removed by CancelAll.
int NotificationScheduler::Schedule(const ScheduledNotification& notification) {
    auto insert =
        _db->Prepare("INSERT INTO notifications(title, text, fire, repeat_days, channel, large_icon, "
                     "small_icon) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!insert) return 0;
    // Parameters count from 1 here, whereas the result columns in Scheduled count from 0.
    BindText(insert.get(), 1, notification.title);
    BindText(insert.get(), 2, notification.text);
    BindText(insert.get(), 3, notification.fire);
    sqlite3_bind_int(insert.get(), 4, notification.repeatDays);
    BindText(insert.get(), 5, notification.channel);
    BindText(insert.get(), 6, notification.largeIcon);
    BindText(insert.get(), 7, notification.smallIcon);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) {
        Engine::Log::Error("notification schedule: cannot store \"" + notification.title + "\"");
        return 0;
    }
    return static_cast<int>(sqlite3_last_insert_rowid(_db->handle));
}

void NotificationScheduler::CancelAll() {
    // Without a handle there is nothing to delete, and the constructor has already logged the
    // failure.
    if (_db->handle && !Exec("DELETE FROM notifications"))
        Engine::Log::Error("notification schedule: cannot cancel the reminders");
}

std::vector<ScheduledNotification> NotificationScheduler::Scheduled() const {
    std::vector<ScheduledNotification> rows;
    // The column order matters, as rows are built by position from these indexes. The fire time is
    // compared as text, and equal times follow the order of insertion.
    auto select = _db->Prepare("SELECT id, title, text, fire, repeat_days, channel, large_icon, small_icon "
                               "FROM notifications ORDER BY fire, id");
    while (select && sqlite3_step(select.get()) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(select.get(), 0), ColumnText(select.get(), 1),
                        ColumnText(select.get(), 2), ColumnText(select.get(), 3),
                        sqlite3_column_int(select.get(), 4), ColumnText(select.get(), 5),
                        ColumnText(select.get(), 6), ColumnText(select.get(), 7)});
    return rows;
}

void NotificationScheduler::RequestPermission() {
    // The answer comes from the settings at the time of the call and counts as granted when the
    // key is absent.
    _permissionGranted = Engine::Settings::Current().Bool("notifications_permission", true);
}

} // namespace Services::Notifications
