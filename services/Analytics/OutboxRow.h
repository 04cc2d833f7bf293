#pragma once
#include <cstdint>
#include <string>

namespace Services::Analytics {

enum class OutboxState { Pending, Sent };

// One event as a back-end sends it: its parameters already in that service's form (JSON text).
struct OutboxRow {
    std::int64_t id = 0;
    std::string eventId; // made when first stored, then stable: the receiver drops duplicates by it
    std::string backend; // "firebase", "appsflyer", "facebook", "inhouse", "bytebrew"
    std::string name;
    std::string params;
    std::int64_t utcMillis = 0; // since 1970-01-01 UTC; Utc() gives the text
    std::string Utc() const;    // yyyy-MM-ddTHH:mm:ss.mmmZ
    OutboxState state = OutboxState::Pending;
    bool stored = false; // committed to disk (only stored rows may leave the device)
};

const char* StateName(OutboxState state);
// yyyy-MM-ddTHH:mm:ss.mmmZ; ParseUtc reads it back (0 when it does not read).
std::string FormatUtc(std::int64_t millis);
std::int64_t ParseUtc(const std::string& text);

} // namespace Services::Analytics
