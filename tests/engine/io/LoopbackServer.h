/*
 * Accepts connections on a background thread that lives as long as the object. The constructor has
 * the port ready before the thread starts, so a test can build URLs at once. Connections are
 * served one after another: read the request, record it, ask the handler, then write and close or
 * keep the socket. The list of requests is shared with the test thread under a mutex, while the
 * held sockets belong to the serving thread until it is joined.
 */
#pragma once
// A minimal HTTP peer on 127.0.0.1 with a free port. It answers each
// connection with the raw bytes the handler returns (so tests can send
// malformed answers), or holds the connection silent when it returns none.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, so the port stays 0 and the system picks a free one.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The order matters: only after bind does getsockname have the chosen port to write back
        // into addr.
        if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(_listener, 16) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot listen on loopback");
        _port = ntohs(addr.sin_port);
        // Started last, when every member is constructed and the port is known.
        _thread = std::thread([this] { Serve(); });
    }

    // The thread is joined before any socket is closed, so it can't be polling a closed listener
    // or adding to the held list meanwhile.
    ~LoopbackServer() {
        _stop = true;
        _thread.join();
        for (int fd : _held)
            close(fd);
        close(_listener);
    }

    int Port() const { return _port; }
    // The path has to bring its own leading slash.
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Returns a copy, so the caller can read it while the thread goes on recording.
    std::vector<std::string> Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    static std::string Response(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listener, POLLIN, 0};
            // The 20 ms limit lets the loop notice the stop flag even when nobody connects.
            if (poll(&p, 1, 20) <= 0) continue;
            const int fd = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            const std::string request = ReadRequest(fd);
            {
                // Recorded before the answer goes out, so a client that has its response will find
                // its request listed. The lock ends before the handler runs.
                std::lock_guard lock(_mutex);
                _requests.push_back(request);
            }
            // The handler runs on the server thread, so whatever it captures must outlive this
            // object.
            if (const auto answer = _handler(request)) {
                (void)!write(fd, answer->data(), answer->size());
                close(fd);
            } else {
                // Stays open until destruction; closing it would give the client an end of stream
                // instead of silence.
                _held.push_back(fd);
            }
        }
    }

    // Headers, then as many body bytes as Content-Length announces.
    std::string ReadRequest(int fd) {
        std::string data;
        char buffer[4096];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            // After 2 seconds without data, or when the peer closes, whatever has arrived so far
            // is returned.
            if (poll(&p, 1, 2000) <= 0) break;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
            const auto end = data.find("\r\n\r\n");
            // The headers may arrive in several pieces, so it reads on until the blank line is
            // there.
            if (end == std::string::npos) continue;
            const auto cl = data.find("Content-Length: ");
            // 16 is the length of the header name with its colon and space; the number ends at the
            // line break. Without the header, no body is expected.
            const std::size_t body = cl == std::string::npos ? 0 : std::stoul(data.substr(cl + 16));
            // With the blank line at offset 100 and 12 body bytes announced, 116 bytes complete
            // the request.
            if (data.size() >= end + 4 + body) break;
        }
        return data;
    }

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    std::vector<int> _held;
    std::mutex _mutex;
    std::vector<std::string> _requests;
};
