#pragma once
#include <string>

namespace App {

// The dump's "consent" member: "unknown", "awaiting", "enabled" or "disabled".
std::string ConsentStateName();

} // namespace App
