/*
 * Probes one numeric IPv4 host without blocking. The constructor tries the transports in turn, and
 * the first that starts leaves its descriptor in _socket and its kind in _method; IsDone then uses
 * _method to choose the poll that reads the outcome. A probe ends either through Answered, which
 * records the time, or with _done set alone, which leaves the time at -1. No deadline is kept
 * here, so an echo that gets no reply stays unfinished until the caller gives up on it.
 */
#include "services/Ping/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace Services::Ping {
namespace {

constexpr std::uint8_t EchoRequest = 8;
constexpr std::uint8_t EchoReply = 0;

std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    // Carries out of the low 16 bits are added back in until none is left. The echo packet with id
    // 1 sums to 0x1C565, folds to 0xC566 and is sent as the complement, 0x3A99.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

sockaddr_in Address(unsigned int address, int port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    return to;
}

std::atomic<unsigned short> g_nextId{1};

} // namespace

Ping::Ping(const std::string& host, int tcpPort) : _id(g_nextId++), _start(std::chrono::steady_clock::now()) {
    in_addr parsed{};
    if (inet_pton(AF_INET, host.c_str(), &parsed) != 1) {
        _done = true; // only numeric addresses: resolving a name would block the frame
        return;
    }
    _address = parsed.s_addr;
    // A start that returns false leaves no open descriptor behind, so the next may overwrite
    // _socket. StartTcp also returns true when its connection fails at once, having set _done
    // itself.
    if (StartIcmp(false) || StartIcmp(true) || StartTcp(tcpPort)) return;
    _done = true;
}

Ping::~Ping() {
    if (_socket >= 0) close(_socket);
}

bool Ping::StartIcmp(bool raw) {
    _socket = socket(AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (_socket < 0) return false;
    // Bytes 2 and 3 hold the checksum and must be zero while it is computed; the id follows in 4
    // and 5, the sequence number 1 in 6 and 7.
    std::uint8_t packet[16] = {
        EchoRequest, 0, 0, 0, static_cast<std::uint8_t>(_id >> 8), static_cast<std::uint8_t>(_id), 0, 1};
    std::memcpy(packet + 8, "quadrix!", 8);
    const std::uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);
    const auto to = Address(_address, 0);
    if (sendto(_socket, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) !=
        static_cast<ssize_t>(sizeof packet)) {
        close(_socket);
        _socket = -1;
        return false;
    }
    _method = raw ? Method::IcmpRaw : Method::IcmpDatagram;
    return true;
}

bool Ping::StartTcp(int port) {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_socket < 0) return false;
    const auto to = Address(_address, port);
    const int rc = connect(_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    _method = Method::Tcp;
    // errno must still be the one connect left, so no other system call may come between.
    if (rc == 0 || errno == ECONNREFUSED)
        Answered();
    else if (errno != EINPROGRESS)
        _done = true;
    return true;
}

bool Ping::IsDone() {
    if (!_done && _socket >= 0) _done = _method == Method::Tcp ? PollTcp() : PollIcmp();
    return _done;
}

bool Ping::PollIcmp() {
    std::uint8_t buffer[1500];
    for (;;) {
        const ssize_t n = recv(_socket, buffer, sizeof buffer, 0);
        // An empty queue or an interrupted call means "ask again later"; another error ends the
        // probe without a time.
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        std::size_t offset = 0;
        if (_method == Method::IcmpRaw) {
            // Raw sockets hand over the IP header and every ICMP message the host gets.
            if (n < 1) continue;
            // The low four bits count 32-bit words: a first byte of 0x45 gives 5 * 4 = 20, where
            // the ICMP message begins.
            offset = static_cast<std::size_t>(buffer[0] & 0x0F) * 4;
        }
        if (static_cast<std::size_t>(n) < offset + 8 || buffer[offset] != EchoReply) continue;
        const unsigned short id = static_cast<unsigned short>(buffer[offset + 4] << 8 | buffer[offset + 5]);
        // The kernel rewrites the id of datagram pings and filters replies itself.
        if (_method == Method::IcmpRaw && id != _id) continue;
        Answered();
        return true;
    }
}

bool Ping::PollTcp() {
    pollfd p{_socket, POLLOUT, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    int error = 0;
    socklen_t length = sizeof error;
    // Writable only means that the attempt is over; SO_ERROR tells whether it connected, was
    // refused or failed.
    getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error == 0 || error == ECONNREFUSED) Answered();
    return true;
}

void Ping::Answered() {
    _done = true;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    _time = std::max(1, static_cast<int>(std::ceil(ms)));
}

} // namespace Services::Ping
