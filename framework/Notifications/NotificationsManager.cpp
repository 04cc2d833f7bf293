/*
 * Keeps a set of daily local reminders in the notification scheduler and replaces it as a whole.
 * Init creates the instance and registers the channel, then Reschedule cancels the old set and,
 * from total level index 2 on, computes the fire times and gives each one a random text pair. The
 * permission path ends in the same Reschedule. The static methods that reach the scheduler go
 * through _instance and do nothing while it is null, so Init has to come first.
 */
#include "framework/Notifications/NotificationsManager.h"

#include "engine/Core/Awaitables.h"
#include "engine/Scene/GameObject.h"
#include "framework/AppData/AppData.h"
#include "framework/AppData/LocalDateTime.h"
#include "framework/Localization/LocalizationManager.h"
#include "services/Notifications/NotificationScheduler.h"

#include <numeric>
#include <random>

namespace VxCore {
namespace {
using namespace std::chrono;
using Services::Notifications::NotificationScheduler;

Services::Notifications::NotificationChannel Channel() {
    return {"channel_id", "Default Channel", "Generic notifications", 3};
}

} // namespace

NotificationsManager::NotificationsManager() = default;
NotificationsManager::~NotificationsManager() = default;

void NotificationsManager::Init() {
    if (_instance) return;
    auto& manager = Engine::GameObject::Create("NotificationsManager").AddComponent<NotificationsManager>();
    // Set before Reschedule, whose cancelling and scheduling calls return at once without an
    // instance.
    _instance = &manager;
    manager._scheduler = std::make_unique<NotificationScheduler>(NotificationScheduler::DefaultFile());
    _defaultChannel = Channel();
    manager._scheduler->RegisterChannel(_defaultChannel);
    manager.Reschedule();
}

void NotificationsManager::Reschedule() {
    // Cancelling first keeps one set whatever started the scheduling (a start, the permission).
    CancelAllNotifications();
    if (AppData::TotalLevelIndex() >= FromTotalLevelIndex) ScheduleNotifications();
}

// At 12:05 exactly the set still starts today; at 12:06 it starts tomorrow.
std::vector<local_seconds> NotificationsManager::ReminderTimes(local_seconds now) {
    const auto today = floor<days>(now);
    auto first = local_seconds(today) + FireTimeOfDay;
    // Moving only the first reminder would put two on one day and leave a gap in every cycle:
    // the whole set starts tomorrow instead.
    if (first < now) first += days(1);
    std::vector<local_seconds> times;
    for (int d = 0; d < ReminderCount; ++d)
        times.push_back(first + days(d));
    return times;
}

void NotificationsManager::ScheduleNotifications() {
    // The texts are numbered 1 to 5, one for each fire time, so the list still has an entry at
    // each pick.
    std::vector<int> numbers(ReminderCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::random_device seed;
    std::mt19937 random(seed());
    for (const auto fireTime : ReminderTimes(LocalDateTime::Now())) {
        std::uniform_int_distribution<std::size_t> pick(0, numbers.size() - 1);
        const auto position = numbers.begin() + static_cast<std::ptrdiff_t>(pick(random));
        const std::string n = std::to_string(*position);
        ScheduleNotification(Localization::LocalizationManager::GetTranslation("push_title" + n),
                             Localization::LocalizationManager::GetTranslation("push_description" + n),
                             fireTime);
        // A used number leaves the list, so no number is picked twice in one set.
        numbers.erase(position);
    }
}

void NotificationsManager::ScheduleNotification(const std::string& title, const std::string& text,
                                                local_seconds fireTime) {
    if (!_instance) return;
    Services::Notifications::ScheduledNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fire = LocalDateTime::Format(fireTime);
    // The repeat equals the number of reminders: the one of day 1 comes back on day 6, right after
    // day 5's, which keeps it at one a day.
    notification.repeatDays = RepeatDays;
    notification.channel = _defaultChannel.id;
    notification.largeIcon = "big_icon";
    notification.smallIcon = "small_icon";
    _instance->_scheduler->Schedule(notification);
}

void NotificationsManager::CancelAllNotifications() {
    if (_instance) _instance->_scheduler->CancelAll();
}

void NotificationsManager::RequestPermission() {
    if (_instance) Engine::StartRoutine(*_instance, _instance->PermissionRoutine());
}

Engine::Routine NotificationsManager::PermissionRoutine() {
    const Engine::WaitForSeconds wait{PermissionWaitSeconds};
    if (!_scheduler->PermissionGranted()) _scheduler->RequestPermission();
    // The wait is a fixed five seconds and does not watch for the user's answer.
    co_await wait;
    // Refused or not, the reminders go to the scheduler; the system decides whether to show them.
    Reschedule();
}

void NotificationsManager::OnDestroy() {
    // Destroying another copy of the component must not clear the registered instance.
    if (_instance == this) _instance = nullptr;
}

} // namespace VxCore
