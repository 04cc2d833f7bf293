#pragma once

namespace Ostrel::Core::Platform::Analytics {

// Whether the player lets analytics data be shared.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

} // namespace Ostrel::Core::Platform::Analytics
