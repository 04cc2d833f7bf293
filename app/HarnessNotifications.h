#pragma once
#include <nlohmann/json.hpp>

namespace App {

// The dump's "notifications" member: [{"id", "title", "fire", "repeat_days"}] from the schedule
// table of the data folder, by fire time; empty when nothing was ever scheduled.
nlohmann::ordered_json NotificationsJson();

} // namespace App
