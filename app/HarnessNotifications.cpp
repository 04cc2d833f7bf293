// The harness's reminder commands: "notifications permission" runs the permission routine.
#include "app/HarnessNotifications.h"
#include "app/Harness.h"
#include "framework/Notifications/NotificationsManager.h"
#include "services/Notifications/NotificationScheduler.h"

namespace App {

nlohmann::ordered_json NotificationsJson() {
    using Services::Notifications::NotificationScheduler;
    auto rows = nlohmann::ordered_json::array();
    std::error_code ec;
    // The error_code overload doesn't throw, so a failed lookup counts as a missing file and gives
    // an empty array. Testing first also means no scheduler is built when there is no file.
    if (!std::filesystem::exists(NotificationScheduler::DefaultFile(), ec)) return rows;
    for (const auto& n : NotificationScheduler(NotificationScheduler::DefaultFile()).Scheduled())
        rows.push_back({{"id", n.id}, {"title", n.title}, {"fire", n.fire}, {"repeat_days", n.repeatDays}});
    return rows;
}

bool Harness::Notifications(const std::string& rest) {
    // The whole remainder is compared, so extra words after "permission" fail too.
    if (rest != "permission") return Fail("notifications needs permission: " + rest);
    // A missing manager is reported as a failed command before the static request is made.
    if (!VxCore::NotificationsManager::Instance()) return Fail("notifications are not enabled in this run");
    VxCore::NotificationsManager::RequestPermission();
    return true;
}

} // namespace App
