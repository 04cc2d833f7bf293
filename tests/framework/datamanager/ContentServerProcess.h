#pragma once
// Runs the development content server (tools/content-server) as a child
// process on a free loopback port, serving a folder; stopped on destruction.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

class ContentServerProcess {
public:
    explicit ContentServerProcess(const std::filesystem::path& root) {
        const std::string program = std::string(QUADRIX_BINARY_DIR) + "/tools/content-server/content-server";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        _pid = fork();
        if (_pid == 0) {
            // A test that dies takes its server with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(program.c_str(), program.c_str(), "--root", root.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        close(out[1]);
        // The server prints "listening on 127.0.0.1:PORT" once it accepts connections.
        FILE* stream = fdopen(out[0], "r");
        char line[128] = {};
        const bool ok = stream && fgets(line, sizeof line, stream) &&
                        sscanf(line, "listening on 127.0.0.1:%d", &_port) == 1;
        if (stream) fclose(stream);
        if (!ok) {
            Stop();
            throw std::runtime_error("content server did not start: " + program);
        }
    }
    ~ContentServerProcess() { Stop(); }
    ContentServerProcess(const ContentServerProcess&) = delete;
    ContentServerProcess& operator=(const ContentServerProcess&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
};
