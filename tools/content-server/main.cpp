// content-server --root DIR --port P [--remote-config-path /remote-config.json] [--ingest FILE]
//                [--generate [--seed S] [--levels-count N] [--wordlists DIR]]
#include "tools/content-server/ContentServer.h"
#include "tools/content-server/EventIngest.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <vector>

namespace {
// Returns the exit code, so main can print the help and leave in one statement.
int Usage() {
    std::cerr
        << "usage: content-server --root DIR --port P [--remote-config-path PATH] [--ingest FILE]\n"
           "                      [--generate [--seed S] [--levels-count N] [--wordlists DIR]]\n"
           "--generate makes missing level packs on request (word lists default to ROOT/../wordlists)\n";
    return 2;
}

// The whole text must be the number: "12x" stops at the x and fails, as do an empty text and a
// value too large for T.
template <typename T> bool Number(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Takes the generate-mode options out of args; false on a bad value.
bool TakeGenerateOptions(std::vector<char*>& args, std::optional<Tools::PackGenerator::Options>& options) {
    // The program name stays in front, because main starts reading its options at index 1.
    std::vector<char*> rest{args.front()};
    Tools::PackGenerator::Options o;
    bool generate = false, ok = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string flag = args[i];
        // A flag that comes last without its value falls through to the remaining arguments, where
        // main's check for pairs refuses it.
        const bool hasValue = i + 1 < args.size();
        if (flag == "--generate")
            generate = true;
        else if (flag == "--seed" && hasValue)
            ok = ok && Number(args[++i], o.seed);
        else if (flag == "--levels-count" && hasValue)
            ok = ok && Number(args[++i], o.levelsCount) && o.levelsCount > 0;
        else if (flag == "--wordlists" && hasValue)
            o.wordLists = args[++i];
        else
            rest.push_back(args[i]);
    }
    args = std::move(rest);
    // Without --generate the other options are still checked, but their values are dropped.
    if (generate) options = o;
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::optional<Tools::PackGenerator::Options> generate;
    if (!TakeGenerateOptions(args, generate)) return Usage();
    // From here on argc and argv describe the filtered list. argv points into args, so args must
    // not change while argv is in use.
    argc = static_cast<int>(args.size());
    argv = args.data();
    std::string root, ingestFile, remotePath = Tools::ContentServer::DefaultRemoteConfigPath;
    int port = -1;
    // The remaining options all come as a flag and a value, hence the step of two.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--root")
            root = value;
        else if (flag == "--port")
            port = std::atoi(value.c_str());
        else if (flag == "--remote-config-path")
            remotePath = value;
        else if (flag == "--ingest")
            ingestFile = value;
        else
            return Usage();
    }
    // With the program name counted, complete pairs make argc odd: "--root DIR --port" gives 4 and
    // is refused. A port that was never given is still -1 and fails here, while 0 passes and asks
    // for a free port.
    if (argc % 2 == 0 || root.empty() || port < 0 || port > 65535 || remotePath.empty() ||
        remotePath[0] != '/')
        return Usage();

    // The serving thread inherits the blocked signals; this thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before any thread is started, since a thread takes its signal mask from its
    // creator. A thread with the signals unblocked could receive SIGTERM and end the process
    // before Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Tools::ContentServer server(root, remotePath);
    if (generate) {
        // The default depends on the root, so it can be filled in only after all options are read.
        if (generate->wordLists.empty())
            generate->wordLists = std::filesystem::path(root) / ".." / "wordlists";
        server.EnableGeneration(*generate);
    }
    if (!ingestFile.empty()) {
        // Opening the store throws when it fails, which ends the program before it begins to
        // listen.
        try {
            server.ServeEvents(std::make_shared<Tools::EventIngest>(ingestFile));
        } catch (const std::exception& e) {
            std::cerr << "content-server: " << e.what() << "\n";
            return 1;
        }
    }
    const int bound = server.Start(port);
    if (bound < 0) {
        std::cerr << "content-server: can't listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Tests read this line to learn the port when they asked for 0.
    std::cout << "listening on 127.0.0.1:" << bound << std::endl;
    int received = 0;
    // Takes the signal as an ordinary return value, so Stop runs in normal code and not inside a
    // signal handler, where few calls are allowed.
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
