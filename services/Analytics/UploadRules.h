#pragma once
#include <cstddef>

namespace Services::Analytics {

// What the uploader does with the answer to a batch.
enum class UploadOutcome {
    Delivered, // mark the batch's rows sent
    Retry,     // send the same batch again after the back-off
    Split,     // the receiver refused an event: halve the batch (a batch of one drops its event)
};

struct UploadRules {
    static constexpr std::size_t BatchSize = 50;
    static constexpr double IntervalSeconds = 30;
    static constexpr double FirstBackoffSeconds = 2;
    static constexpr double LastBackoffSeconds = 64;

    // `status` is the HTTP status, 0 when no answer came (connection error, time-out).
    static UploadOutcome Decide(bool answered, long status);
    // Seconds to wait after the n-th failure in a row (n from 1): 2, 4, 8, ..., 64, 64, ...
    static double BackoffSeconds(int failures);
};

} // namespace Services::Analytics
