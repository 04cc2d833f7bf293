#pragma once
#include <string>

namespace Services::Notifications {

// One reminder handed to the scheduler; fire is a local date-time "yyyy-MM-ddTHH:mm:ss".
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string fire;
    int repeatDays = 0;
    std::string channel;
    std::string largeIcon;
    std::string smallIcon;
};

} // namespace Services::Notifications
