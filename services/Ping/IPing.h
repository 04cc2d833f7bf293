#pragma once

namespace Services::Ping {

// One reachability probe of a host, started on creation and advanced by polling
// (never blocking); released when destroyed.
class IPing {
public:
    virtual ~IPing() = default;
    // Polls the probe; true once it has an answer or has failed.
    virtual bool IsDone() = 0;
    // Round trip in milliseconds once answered; -1 while waiting or after a failure.
    virtual int Time() const = 0;
};

} // namespace Services::Ping
