#pragma once

namespace Ostrel::Core::Platform::Analytics {

// Whether the player lets analytics data be shared.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

struct AnalyticsStatusExtension {
    // Data may be collected on the device: Enabled or Awaiting.
    static constexpr bool IsEnabled(AnalyticsStatus status) { return status != AnalyticsStatus::Disabled; }
    // Events may leave the device: only once consent is given, never while it is awaited.
    static constexpr bool MaySend(AnalyticsStatus status) { return status == AnalyticsStatus::Enabled; }
    // "enabled", "disabled", "awaiting" (any case); anything else gives `fallback`.
    static AnalyticsStatus Parse(const char* text, AnalyticsStatus fallback);
};

} // namespace Ostrel::Core::Platform::Analytics
