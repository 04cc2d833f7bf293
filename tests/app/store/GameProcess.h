#pragma once
// A headless game process driven line by line through its standard input, for tests that need a
// real process: killing it, limiting its files, damaging its data between runs.
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace GameProcess {

using Json = nlohmann::json;
namespace fs = std::filesystem;

inline const std::string Program = std::string(QUADRIX_BINARY_DIR) + "/app/quadrix";
inline const std::string Assets = std::string(QUADRIX_SOURCE_DIR) + "/content";

// One run of the game driven line by line.
class Game {
public:
    // fileSizeLimit: the largest file the game may write (0: no limit).
    explicit Game(const fs::path& dataDir, const fs::path& errors, rlim_t fileSizeLimit = 0) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(err, 2);
            for (int fd : {in[0], in[1], out[0], out[1], err})
                close(fd);
            if (fileSizeLimit) {
                const rlimit limit{fileSizeLimit, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execl(Program.c_str(), Program.c_str(), "--headless", "--data-dir", dataDir.c_str(),
                  "--assets-dir", Assets.c_str(), "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        _in = fdopen(in[1], "w");
        _out = fdopen(out[0], "r");
    }
    ~Game() {
        Kill();
        if (_in) fclose(_in);
        if (_out) fclose(_out);
    }

    void Send(const std::string& command) {
        fputs((command + "\n").c_str(), _in);
        fflush(_in);
    }
    // The dump after the commands sent so far; null when the game has ended.
    Json Dump() {
        Send("dump");
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t n = getline(&line, &size, _out);
        Json dump =
            n > 0 ? Json::parse(std::string(line, static_cast<std::size_t>(n)), nullptr, false) : Json();
        free(line);
        return dump.is_discarded() ? Json() : dump;
    }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    pid_t Pid() const { return _pid; }

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

} // namespace GameProcess
