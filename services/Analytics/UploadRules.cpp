#include "services/Analytics/UploadRules.h"

#include <algorithm>
#include <cmath>

namespace Services::Analytics {

UploadOutcome UploadRules::Decide(bool answered, long status) {
    if (!answered) return UploadOutcome::Retry;
    if (status >= 200 && status < 300) return UploadOutcome::Delivered;
    // A malformed or oversized event never gets better: find it and drop it. Any other refusal
    // (a wrong address, throttling, a server fault) may pass later, so the events are kept.
    if (status == 400 || status == 413) return UploadOutcome::Split;
    return UploadOutcome::Retry;
}

double UploadRules::BackoffSeconds(int failures) {
    if (failures < 1) return 0;
    return std::min(LastBackoffSeconds, FirstBackoffSeconds * std::pow(2.0, std::min(failures, 16) - 1));
}

} // namespace Services::Analytics
