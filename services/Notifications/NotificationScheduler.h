#pragma once
#include "services/Notifications/NotificationChannel.h"
#include "services/Notifications/ScheduledNotification.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Services::Notifications {

// Stand-in for the device's local-notification service: the schedule is a table in an SQLite file
// of the data folder, so it outlives the process as the system's schedule would. Failures of the
// file are logged; the game goes on without reminders.
class NotificationScheduler {
public:
    explicit NotificationScheduler(std::filesystem::path file);
    ~NotificationScheduler();
    NotificationScheduler(const NotificationScheduler&) = delete;
    NotificationScheduler& operator=(const NotificationScheduler&) = delete;

    static std::filesystem::path DefaultFile();

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // The new row's id, or 0 when it could not be stored.
    int Schedule(const ScheduledNotification& notification);
    void CancelAll();
    // Every scheduled notification, by fire time then id.
    std::vector<ScheduledNotification> Scheduled() const;

    // The platform's posting permission; asking grants it unless the run's settings refuse
    // ("notifications_permission": false).
    bool PermissionGranted() const { return _permissionGranted; }
    void RequestPermission();

private:
    bool Exec(const char* sql) const;

    struct Db;
    std::filesystem::path _file;
    std::unique_ptr<Db> _db;
    std::vector<NotificationChannel> _channels;
    bool _permissionGranted = false;
};

} // namespace Services::Notifications
