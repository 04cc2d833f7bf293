#pragma once
#include <cstdint>
#include <string>

namespace Services::Analytics {

enum class OutboxState { Pending, Sent };

// One event as a back-end sends it: its parameters already in that service's form (JSON text).
struct OutboxRow {
    std::int64_t id = 0;
    std::string eventId; // stable across retries and restarts: the receiver drops duplicates by it
    std::string backend; // "firebase", "appsflyer", "facebook", "inhouse", "bytebrew"
    std::string name;
    std::string params;
    std::string utc; // yyyy-MM-ddTHH:mm:ss.mmmZ
    OutboxState state = OutboxState::Pending;
    bool stored = false; // committed to disk (only stored rows may leave the device)
};

const char* StateName(OutboxState state);

} // namespace Services::Analytics
