#include "engine/Device/DesktopUrlOpener.h"

#include "engine/Core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace Engine {

bool DesktopUrlOpener::Open(const std::string& url) {
    // A URL starting with '-' would be read as an option.
    if (url.empty() || url.front() == '-') {
        Log::Warning("not opening URL '" + url + "'");
        return false;
    }
    auto command = Command(url);
    std::vector<char*> argv;
    for (auto& arg : command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("cannot start " + _program + ": " + std::strerror(rc));
        return false;
    }
    // Reap the child off the main thread so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace Engine
