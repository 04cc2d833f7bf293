#pragma once

namespace Ostrel::Core::Enums {

// Whether the player allows data to be shared with a service; Awaiting counts as allowed.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

} // namespace Ostrel::Core::Enums
