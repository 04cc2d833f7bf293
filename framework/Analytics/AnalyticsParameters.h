#pragma once
#include "core/Platform/Analytics/AnalyticsValue.h"

namespace VxCore::Analytics {

using AnalyticsValue = Ostrel::Core::Platform::Analytics::AnalyticsValue;
// Event parameters in the order they were added.
using AnalyticsParameters = Ostrel::Core::Platform::Analytics::AnalyticsParameters;

} // namespace VxCore::Analytics
