#pragma once
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "services/Notifications/NotificationChannel.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Services::Notifications {
class NotificationScheduler;
}

namespace VxCore {

// Local reminder notifications: one channel and a set of five daily reminders, each repeating
// every five days. The game's configuration turns them off, so Init is only reached by
// configurations that enable them (or the "notifications_enabled" setting).
class NotificationsManager final : public Engine::Component {
public:
    static constexpr int ReminderCount = 5;
    static constexpr int RepeatDays = 5;
    static constexpr int FromTotalLevelIndex = 2;
    static constexpr double PermissionWaitSeconds = 5;
    static constexpr std::chrono::minutes FireTimeOfDay{12 * 60 + 5};

    NotificationsManager();
    ~NotificationsManager() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<NotificationsManager>();
    }

    static void Init();
    // Replaces whatever is scheduled with a fresh set of reminders.
    void ScheduleNotifications();
    static void ScheduleNotification(const std::string& title, const std::string& text,
                                     std::chrono::local_seconds fireTime);
    static void CancelAllNotifications();
    // Asks for the posting permission, then schedules a fresh set after a few seconds.
    static void RequestPermission();

    static NotificationsManager* Instance() { return _instance; }
    static const Services::Notifications::NotificationChannel& DefaultChannel() { return _defaultChannel; }
    // The reminders' fire times from `now`: one a day at 12:05, starting today when 12:05 is
    // still ahead (or now), tomorrow otherwise.
    static std::vector<std::chrono::local_seconds> ReminderTimes(std::chrono::local_seconds now);

protected:
    void OnDestroy() override;

private:
    Engine::Routine PermissionRoutine();
    // A fresh set when the player has got past the first level; none otherwise.
    void Reschedule();

    static inline NotificationsManager* _instance = nullptr;
    static inline Services::Notifications::NotificationChannel _defaultChannel;
    std::unique_ptr<Services::Notifications::NotificationScheduler> _scheduler;
};

} // namespace VxCore
