#pragma once
#include <string>

namespace Services::Notifications {

// A channel notifications are posted on; importance 3 is the platform's default level.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

} // namespace Services::Notifications
