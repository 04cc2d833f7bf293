#pragma once
#include "services/Ping/IPing.h"

#include <chrono>
#include <string>

namespace Services::Ping {

// An echo to a numeric IPv4 host: ICMP over a datagram socket where the system
// allows unprivileged ping, a raw ICMP socket as root, otherwise a TCP
// connection attempt to tcpPort, where any answer, a refusal included, proves
// the host is there. An answer faster than a millisecond counts as 1 ms.
class Ping final : public IPing {
public:
    enum class Method { None, IcmpDatagram, IcmpRaw, Tcp };

    explicit Ping(const std::string& host, int tcpPort = 80);
    ~Ping() override;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool IsDone() override;
    int Time() const override { return _time; }
    Method UsedMethod() const { return _method; }

private:
    bool StartIcmp(bool raw);
    bool StartTcp(int port);
    bool PollIcmp();
    bool PollTcp();
    void Answered();

    int _socket = -1;
    Method _method = Method::None;
    bool _done = false;
    int _time = -1;
    unsigned short _id = 0;
    unsigned int _address = 0; // network order
    std::chrono::steady_clock::time_point _start;
};

} // namespace Services::Ping
